/*
 * Lays out the sheet's sections and cells and paints them into one image. Render runs a single
 * layout lambda twice: once with no painter to measure the total height, then with a painter on an
 * image of exactly that height. Both passes therefore take identical steps. Pictures are measured
 * in device-independent pixels, and the image is scaled by the ratio given at construction.
 */
#include "Sheet.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int kMargin = 16;
constexpr int kGap = 14;
constexpr int kCaptionGap = 4;
constexpr int kTitleHeight = 30;

QFont TitleFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    return font;
}

QFont CaptionFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    return font;
}

// A grab of a 100x20 control at ratio 2 is 200x40 pixels but lays out as 100x20.
QSize LogicalSize(const QPixmap& pixmap) { return pixmap.deviceIndependentSize().toSize(); }

}  // namespace

void Sheet::AddSection(const QString& title) { sections_.push_back({title, {}}); }

void Sheet::AddCell(const QPixmap& picture, const QString& caption) {
    // A cell added before any section goes into an untitled one, so it is kept rather than
    // dropped.
    if (sections_.empty()) AddSection(QString());
    sections_.back().cells.push_back({picture, caption});
}

QImage Sheet::Render(int width) const {
    const QFontMetrics captionMetrics(CaptionFont());
    const int captionHeight = captionMetrics.height();

    // Lays the sheet out once to measure it (paint == nullptr), then paints it.
    const auto layOut = [&](QPainter* paint) {
        int y = kMargin;
        for (const Section& section : sections_) {
            if (paint) {
                paint->setFont(TitleFont());
                paint->setPen(QColor(0, 0, 20));
                paint->drawText(QRect(kMargin, y, width - 2 * kMargin, kTitleHeight),
                                Qt::AlignLeft | Qt::AlignVCenter, section.title);
                paint->setPen(QColor(160, 176, 205));
                paint->drawLine(kMargin, y + kTitleHeight - 2, width - kMargin, y + kTitleHeight - 2);
            }
            // The title band plus 6 pixels before the first row of cells.
            y += kTitleHeight + 6;
            int x = kMargin;
            int rowHeight = 0;
            for (const Cell& cell : section.cells) {
                const QSize size = LogicalSize(cell.picture);
                const int cellWidth = std::max(size.width(), captionMetrics.horizontalAdvance(cell.caption));
                // Wraps when a cell would pass the right margin, except at the start of a row, so
                // a cell wider than the sheet gets a row of its own instead of an empty row ahead
                // of it.
                if (x > kMargin && x + cellWidth > width - kMargin) {
                    x = kMargin;
                    y += rowHeight + kGap;
                    rowHeight = 0;
                }
                if (paint) {
                    // Centres the picture when the caption is wider; a 40-wide picture under a
                    // 100-wide caption starts 30 pixels in.
                    const int left = x + (cellWidth - size.width()) / 2;
                    paint->drawPixmap(left, y, cell.picture);
                    paint->setPen(QColor(60, 70, 95));
                    paint->setFont(CaptionFont());
                    paint->drawText(QRect(x, y + size.height() + kCaptionGap, cellWidth, captionHeight),
                                    Qt::AlignHCenter | Qt::AlignTop, cell.caption);
                }
                // The row is as tall as its tallest picture plus the caption gap and the caption
                // line.
                rowHeight = std::max(rowHeight, size.height() + kCaptionGap + captionHeight);
                x += cellWidth + kGap;
            }
            // An extra 4 pixels after each section's last row.
            y += rowHeight + kGap + 4;
        }
        return y + kMargin;
    };

    const int height = layOut(nullptr);
    // The physical size is the logical size times the ratio, e.g. 1100 wide at ratio 2 gives 2200
    // pixels; setting the ratio on the image lets the painter keep working in logical units.
    QImage image(QSize(width, height) * dpr_, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr_);
    image.fill(QColor(248, 249, 252));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    layOut(&painter);
    return image;
}
