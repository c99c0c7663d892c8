#include "controls/FlatComboBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QStyleOptionComboBox>

#include "controls/SkinBitmaps.h"

namespace controls {
namespace {

constexpr int kArrowBitmap = 134;
constexpr char kNotEnoughMemory[] = "Not enough memory!";
const QColor kFrameColour(255, 255, 255);

// A rectangle from its left, top, right and bottom, the last two exclusive.
QRect Span(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }

}  // namespace

FlatComboParts FlatComboLayout(QSize size, int buttonWidth) {
    const int w = size.width();
    const int h = size.height();
    const int button = w - 2 - buttonWidth;
    FlatComboParts parts;
    parts.frames = {Span(1, 1, w - 1, h - 1), Span(button, 2, w - 2, h - 2)};
    parts.arrow = QRect(button, 4, buttonWidth - 3, h - 8);
    parts.enabledFrames = {Span(button, 3, w - 4, h - 3), Span(button - 1, 3, w - 3, h - 3)};
    return parts;
}

FlatComboBox::FlatComboBox(QWidget* parent) : QComboBox(parent) {}

int FlatComboBox::ButtonWidth() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).width();
}

void FlatComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    const FlatComboParts parts = FlatComboLayout(size(), ButtonWidth());
    QPainter painter(this);
    painter.setPen(kFrameColour);
    painter.setBrush(Qt::NoBrush);
    const auto outline = [&painter](QRect rect) { painter.drawRect(rect.adjusted(0, 0, -1, -1)); };
    for (QRect frame : parts.frames) outline(frame);
    const QPixmap arrow = SkinBitmap(kArrowBitmap, devicePixelRatioF());
    if (arrow.isNull()) {
        ReportMissingArrow();
    } else {
        painter.drawPixmap(parts.arrow, arrow);
    }
    if (isEnabled()) {
        for (QRect frame : parts.enabledFrames) outline(frame);
    }
}

// A box cannot be shown from inside a paint, so the report and the quit are
// queued; painting goes on without the arrow.
void FlatComboBox::ReportMissingArrow() {
    if (arrowReported_) return;
    arrowReported_ = true;
    QMetaObject::invokeMethod(
        this,
        [] {
            QMessageBox::information(nullptr, QCoreApplication::applicationName(), kNotEnoughMemory);
            QCoreApplication::quit();
        },
        Qt::QueuedConnection);
}

// The button is repainted after every click, whatever the style did.
void FlatComboBox::mouseReleaseEvent(QMouseEvent* event) {
    update();
    QComboBox::mouseReleaseEvent(event);
}

}  // namespace controls
