/*
 * Draws a header view's sections itself over the skin strip, while QHeaderView keeps clicking,
 * resizing and moving. paintEvent fills the viewport with the button colour, then visits each
 * visible section in visual order, clips to its rectangle and calls DrawHeaderItem, and finally
 * stretches the strip over the space after the last section. The mouse handlers keep buttonDown_,
 * mouse_ and hotItem_ current before handing the event on to QHeaderView, and PressedItem derives
 * the pushed-in section from them. A change of hot section repaints at once through RedrawNow; a
 * change of pressed section only schedules an update.
 */
#include "controls/FlatHeader.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

#include "controls/SkinBitmaps.h"

namespace controls {
namespace {

// One bitmap serves both behind each section's content and across the empty rest of the header.
constexpr int kStripBitmap = 224;
// Applied on both sides: a 100-pixel section leaves 90 pixels for its text.
constexpr int kTextMargin = 5;
constexpr char kPreferredFace[] = "Tahoma";
constexpr char kFallbackFace[] = "MS Sans Serif";

// The section's image at its own size: a pixmap, or an icon at the style's small icon size.
QPixmap ImageOf(const QVariant& decoration, const QWidget& widget) {
    // Any other decoration type gives a null pixmap, which DrawSectionImage skips.
    if (decoration.userType() == QMetaType::QPixmap) return decoration.value<QPixmap>();
    if (decoration.userType() == QMetaType::QIcon) {
        const int size = widget.style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &widget);
        // Asking at the widget's device pixel ratio keeps the pixmap's device-independent size at
        // the small icon size.
        return decoration.value<QIcon>().pixmap(QSize(size, size), widget.devicePixelRatioF());
    }
    return {};
}

// Reduces an alignment to one horizontal flag, where centre beats right and right beats left:
// AlignRight | AlignHCenter gives AlignHCenter.
Qt::Alignment HorizontalAlignment(Qt::Alignment alignment) {
    if (alignment & Qt::AlignHCenter) return Qt::AlignHCenter;
    if (alignment & Qt::AlignRight) return Qt::AlignRight;
    return Qt::AlignLeft;
}

}  // namespace

QString HeaderFontFamily(const QStringList& installedFamilies) {
    return installedFamilies.contains(kPreferredFace, Qt::CaseInsensitive) ? kPreferredFace : kFallbackFace;
}

QString HeaderSectionText(const QFontMetrics& metrics, const QString& text, int sectionWidth) {
    return metrics.elidedText(text, Qt::ElideRight, sectionWidth - 2 * kTextMargin);
}

// The menu font carries no character set here, so it counts as the plain
// Western one, whose header face is Tahoma or MS Sans Serif.
QFont HeaderFont() {
    const QFont menu = QApplication::font("QMenu");
    QFont font(HeaderFontFamily(QFontDatabase::families()));
    // A font sets either its pixel size or its point size, and pixelSize() is -1 when the size is
    // in points, so whichever is set is copied.
    if (menu.pixelSize() > 0) {
        font.setPixelSize(menu.pixelSize());
    } else {
        font.setPointSizeF(menu.pointSizeF());
    }
    font.setWeight(menu.weight());
    font.setItalic(menu.italic());
    return font;
}

FlatHeader::FlatHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
    setFont(HeaderFont());
    // Without tracking, move events would arrive only while a button is held, and the hot section
    // could not follow the mouse.
    viewport()->setMouseTracking(true);
}

// Uses the mouse's latest position, not the press position, so dragging across sections moves the
// pushed-in look with the mouse.
int FlatHeader::PressedItem() const { return buttonDown_ ? SectionOnHeader(mouse_) : -1; }

// sectionViewportPosition already allows for scrolling; the rectangle spans the viewport's full
// depth across the header.
QRect FlatHeader::SectionRect(int logicalIndex) const {
    const int position = sectionViewportPosition(logicalIndex);
    const int size = sectionSize(logicalIndex);
    const QRect area = viewport()->rect();
    return orientation() == Qt::Horizontal ? QRect(position, area.top(), size, area.height())
                                           : QRect(area.left(), position, area.width(), size);
}

QRect FlatHeader::RestRect() const {
    QRect rest = viewport()->rect();
    if (count() == 0) return rest;
    // The end of the last section in viewport coordinates: a length of 300 scrolled by 50 puts the
    // rest at 250. When the sections overrun the viewport, the rectangle becomes invalid and
    // paintEvent skips it.
    const int end = length() - offset();
    if (orientation() == Qt::Horizontal) {
        rest.setLeft(end);
    } else {
        rest.setTop(end);
    }
    return rest;
}

int FlatHeader::SectionOnHeader(QPoint point) const {
    // logicalIndexAt looks only along the header's axis, so without this check a point below a
    // horizontal header would still find a section.
    if (!viewport()->rect().contains(point)) return -1;
    return logicalIndexAt(point);
}

// The backing store already double-buffers every widget, so the header
// draws straight onto its viewport.
void FlatHeader::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(viewport());
    FillBackground(painter);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    const int pressed = PressedItem();
    // Walking visual positions draws moved sections where they now stand, while the logical index
    // picks their data.
    for (int visual = 0; visual < count(); ++visual) {
        const int logical = logicalIndex(visual);
        if (isSectionHidden(logical)) continue;
        const QRect rect = SectionRect(logical);
        // DrawHeaderItem changes the pen and clip, so saving here keeps one section's state from
        // reaching the next.
        painter.save();
        painter.setClipRect(rect);
        DrawHeaderItem(painter, logical, rect, logical == pressed, logical == hotItem_);
        painter.restore();
    }
    const QRect rest = RestRect();
    if (rest.isValid()) painter.drawPixmap(rest, SkinBitmap(kStripBitmap, devicePixelRatioF()));
}

void FlatHeader::FillBackground(QPainter& painter) { painter.fillRect(viewport()->rect(), palette().button()); }

void FlatHeader::DrawHeaderItem(QPainter& painter, int logicalIndex, QRect rect, bool pressed, bool /*hot*/) {
    const QColor shadow = palette().color(QPalette::Dark);
    const QColor highlight = palette().color(QPalette::Light);
    if (pressed) {
        painter.setPen(shadow);
        // A stroked QRect grows by the pen width, so shrinking by one keeps the outline inside the
        // section.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        // The content shifts one pixel down and right, so the image and text sink with the
        // pushed-in frame.
        rect.adjust(1, 1, 0, 0);
    } else {
        painter.setPen(highlight);
        // The highlight lines stop one pixel short, leaving the top-right and bottom-left corners
        // to the shadow lines.
        painter.drawLine(rect.topLeft(), rect.topRight() - QPoint(1, 0));
        painter.drawLine(rect.topLeft(), rect.bottomLeft() - QPoint(0, 1));
        painter.setPen(shadow);
        painter.drawLine(rect.topRight(), rect.bottomRight());
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    }
    // Without a model or with an out-of-range index, only the frame is drawn.
    if (!model() || logicalIndex >= count()) return;

    // The last pixel column keeps the frame's colour: the divider to the next section.
    const QPixmap strip = SkinBitmap(kStripBitmap, devicePixelRatioF());
    if (!strip.isNull()) painter.drawPixmap(QRect(rect.left(), rect.top(), rect.width() - 1, rect.height()), strip);

    // rect is passed by reference: its left edge moves past any image, and the text rectangle
    // built below starts there.
    DrawSectionImage(painter, logicalIndex, rect);

    const QVariant text = model()->headerData(logicalIndex, orientation(), Qt::DisplayRole);
    // A section without DisplayRole data keeps its frame, strip and image but shows no text.
    if (!text.isValid()) return;
    const QVariant alignment = model()->headerData(logicalIndex, orientation(), Qt::TextAlignmentRole);
    const Qt::Alignment horizontal =
        HorizontalAlignment(alignment.isValid() ? Qt::Alignment(alignment.toInt()) : defaultAlignment());
    const QRect textRect = rect.adjusted(kTextMargin, 0, -kTextMargin, 0);
    const QString shown = HeaderSectionText(painter.fontMetrics(), text.toString(), rect.width());
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(textRect, int(horizontal | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

// The image sits at the section's left end, centred across it; the text
// starts after it.
void FlatHeader::DrawSectionImage(QPainter& painter, int logicalIndex, QRect& rect) const {
    const QPixmap image = ImageOf(model()->headerData(logicalIndex, orientation(), Qt::DecorationRole), *this);
    if (image.isNull()) return;
    const QSize size = image.deviceIndependentSize().toSize();
    // Centres the image across the section: a section from 0 to 19 with a 16-pixel image gives y =
    // (20 - 16 + 0) / 2 = 2.
    const int y = (rect.bottom() + 1 - size.height() + rect.top()) / 2;
    painter.drawPixmap(rect.left() + 1, y, image);
    // Moves the left edge by the image's width, so the text starts after the image.
    rect.setLeft(rect.left() + size.width());
}

// repaint() draws before returning, unlike update(), which waits for the event loop.
void FlatHeader::RedrawNow() { viewport()->repaint(); }

void FlatHeader::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // The flag and position are set before the base handler runs, so the scheduled repaint
        // already shows the section pushed in.
        buttonDown_ = true;
        mouse_ = event->position().toPoint();
        viewport()->update();
    }
    QHeaderView::mousePressEvent(event);
}

void FlatHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        buttonDown_ = false;
        viewport()->update();
    }
    QHeaderView::mouseReleaseEvent(event);
}

void FlatHeader::mouseMoveEvent(QMouseEvent* event) {
    // Snapshots taken before the move, so a repaint happens only when the pressed or hot section
    // actually changes.
    const int pressedBefore = PressedItem();
    const int hotBefore = hotItem_;
    mouse_ = event->position().toPoint();
    hotItem_ = logicalIndexAt(mouse_);
    if (event->buttons() & Qt::LeftButton) {
        // While the button is held the pushed-in look follows the mouse.
        if (PressedItem() != pressedBefore) viewport()->update();
    } else {
        // With no button held, a point off the viewport clears the hot section, which
        // logicalIndexAt alone would not do.
        if (SectionOnHeader(mouse_) < 0) hotItem_ = -1;
        if (hotItem_ != hotBefore) RedrawNow();
    }
    QHeaderView::mouseMoveEvent(event);
}

bool FlatHeader::viewportEvent(QEvent* event) {
    // The leave event is consumed here and not passed to QHeaderView; the header repaints only if
    // a section was hot.
    if (event->type() == QEvent::Leave) {
        if (hotItem_ >= 0) {
            hotItem_ = -1;
            RedrawNow();
        }
        return true;
    }
    return QHeaderView::viewportEvent(event);
}

}  // namespace controls
