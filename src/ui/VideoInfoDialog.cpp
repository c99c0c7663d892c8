/*
 * Shows the lines model::VideoInfoLines builds for one Job, each with its own top and bottom,
 * painting them directly instead of using label widgets. The constructor stores the lines once and
 * adds the OK button; paintEvent then draws a white ground, an inset framed panel and each line in
 * turn.
 */
#include "ui/VideoInfoDialog.h"

#include <QPainter>

namespace ui {
namespace {

constexpr QColor kSheetFill{230, 240, 255};
constexpr QColor kSheetFrame{0, 0, 20};
constexpr int kSheetInset = 10;
constexpr int kTextMargin = 20;

}  // namespace

VideoInfoDialog::VideoInfoDialog(const model::Job& job, QWidget* parent)
    : SmallDialog(parent, "Video information", 244, 175), lines_(model::VideoInfoLines(job)) {
    AddOkButton(184, 151, 51, 15);
}

void VideoInfoDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QRect sheet = rect().adjusted(kSheetInset, kSheetInset, -kSheetInset, -kSheetInset);
    painter.fillRect(sheet, kSheetFill);
    painter.setPen(kSheetFrame);
    painter.drawRect(sheet.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::WindowText));
    for (const model::SheetLine& line : lines_) {
        // The band runs from line.top to one pixel above line.bottom, so bottom is exclusive: top
        // 30 and bottom 43 give rows 30 to 42, with 20 pixels kept on each side.
        const QRect band(QPoint(kTextMargin, line.top), QPoint(width() - kTextMargin - 1, line.bottom - 1));
        painter.drawText(band, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         QString::fromStdString(line.text));
    }
}

}  // namespace ui
