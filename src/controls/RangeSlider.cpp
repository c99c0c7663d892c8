/*
 * Draws the two-thumb slider and turns mouse and keyboard input into changes of its RangeValues,
 * leaving every position and value computation to the window-free geometry functions. A left press
 * picks a part with PartAt and records the pointer's offset from that part's centre. Each later
 * move hands the offset-corrected x to DragTo and sends the parent a notification, and the release
 * ends the drag. Painting rebuilds the layout from the current values and widget size every time,
 * so no position is kept between events.
 */
#include "controls/RangeSlider.h"

#include "controls/RangeSliderLook.h"
#include "controls/SliderMessage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace controls {
namespace {

using namespace range_slider_look;

constexpr qreal kCornerRadius = 3;

// PixelRect leaves out its right and bottom edges while QRect's corner constructor includes them,
// hence the minus one; a rect with right <= left comes out empty.
QRect ToQRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// A box with corners rounded, its 1 pixel frame inside `r`.
void DrawRoundedBox(QPainter& painter, const PixelRect& r, const QColor& frame, const QColor& fill) {
    const QRect box = ToQRect(r);
    if (box.isEmpty()) return;
    painter.setPen(QPen(frame, 1));
    painter.setBrush(fill);
    // Moving each edge half a pixel inward puts the 1-pixel antialiased pen on whole pixels, so
    // the frame stays inside the rect.
    painter.drawRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
}

// A thumb: raised (a light line under its top frame) at rest, sunk while
// it is dragged.
void DrawThumb(QPainter& painter, const PixelRect& r, bool dragged) {
    DrawRoundedBox(painter, r, kThumbFrame, dragged ? kThumbPressedFace : kThumbFace);
    // Thumbs under 6 pixels wide get no highlight line, because the line is inset 2 pixels at each
    // side.
    if (dragged || r.right - r.left < 6) return;
    painter.fillRect(QRect(r.left + 2, r.top + 1, r.right - r.left - 4, 1), kThumbHighlight);
}

// An arrow in a thumb pointing from `base` (x) toward `tip` (x), centred on
// the slider's height `h`.
void DrawArrow(QPainter& painter, int base, int tip, int h) {
    const QPointF corners[3] = {{qreal(base), h / 3.0}, {qreal(base), 2 * h / 3.0}, {qreal(tip), h / 2.0}};
    painter.setPen(Qt::NoPen);
    painter.setBrush(kArrow);
    painter.drawPolygon(corners, 3);
}

}  // namespace

RangeSlider::RangeSlider(QWidget* parent) : QWidget(parent) {
    // Click focus lets a press give the slider the keyboard, so the arrow keys reach
    // keyPressEvent.
    setFocusPolicy(Qt::ClickFocus);
}

void RangeSlider::SetMinMax(double a, double b) {
    controls::SetMinMax(values_, a, b);
    update();
}

void RangeSlider::SetSelection(double a, double b) {
    controls::SetSelection(values_, a, b);
    update();
}

std::pair<double, double> RangeSlider::GetSelection() const { return {values_.left, values_.right}; }

std::pair<double, double> RangeSlider::GetMinMax() const { return {values_.min, values_.max}; }

QSize RangeSlider::sizeHint() const { return {185, 15}; }

RangeSliderGeometry RangeSlider::Geometry() const { return RangeSliderGeometryFor(width(), height()); }

void RangeSlider::NotifyParent(RangePart part) {
    if (QWidget* owner = parentWidget()) {
        // The part's number becomes the message's wParam; sendEvent delivers it at once, so the
        // parent can call GetSelection while handling it.
        SliderMessage message(MSG_RANGE_CHANGED, static_cast<int>(part), 0);
        QCoreApplication::sendEvent(owner, &message);
    }
}

void RangeSlider::paintEvent(QPaintEvent*) {
    const RangeSliderGeometry geometry = Geometry();
    const RangeSliderLayout layout = LayoutOf(values_, geometry);
    const int thumb = geometry.thumbWidth;
    const int h = geometry.height;
    const int l = layout.leftEnd;
    const int r = layout.rightEnd;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    DrawRoundedBox(painter, {0, 0, width(), height()}, kChannelFrame, kChannelFill);
    // When both ends sit on the same pixel, the band's left edge passes its right edge and nothing
    // is filled.
    const QRect band = ToQRect(layout.selectionFill);
    if (!band.isEmpty()) painter.fillRect(band, kSelectionFill);

    const auto dragged = [&](RangePart part) { return tracking_ && trackMode_ == part; };
    DrawThumb(painter, layout.leftThumb, dragged(RangePart::LeftThumb));
    // The left thumb's arrow runs from a third to two thirds of its width and points right; the
    // right thumb's arrow starts from its left edge r + thumb, as in LayoutOf, and points left.
    DrawArrow(painter, l + thumb / 3, l + 2 * thumb / 3, h);
    DrawThumb(painter, layout.rightThumb, dragged(RangePart::RightThumb));
    const int rightThumbLeft = r + thumb;
    DrawArrow(painter, rightThumbLeft + 2 * thumb / 3, rightThumbLeft + thumb / 3, h);
}

void RangeSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    // The slider repaints even when the press grabs nothing, since focus may just have changed.
    update();
    // A second press during a drag must not replace the part and offset already in use.
    if (tracking_) return;
    const QPoint at = event->position().toPoint();
    const RangeSliderLayout layout = LayoutOf(values_, Geometry());
    const std::optional<RangePart> part = PartAt(layout, at.x(), at.y());
    if (!part) return;
    const PixelRect grabbed = RectOf(layout, *part);
    tracking_ = true;
    trackMode_ = *part;
    // Example: a height of 15 gives an 11-pixel thumb, and a left thumb at pixel 0 spans 0..10
    // with centre 5. A press at x 7 stores an offset of 2, and later moves pass x minus 2, so the
    // thumb keeps its place under the pointer.
    clickOffset_ = at - QPoint(grabbed.CentreX(), grabbed.CentreY());
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) return;
    // The parent is notified on every move while tracking, whether or not DragTo changed a value.
    DragTo(values_, trackMode_, event->position().toPoint().x() - clickOffset_.x(), Geometry());
    NotifyParent(trackMode_);
    update();
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event) {
    // Releasing another button, or a left release with no drag under way, goes to QWidget.
    if (event->button() != Qt::LeftButton || !tracking_) return QWidget::mouseReleaseEvent(event);
    tracking_ = false;
    update();
}

void RangeSlider::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Ctrl+arrow and all other keys go to QWidget.
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || event->modifiers().testFlag(Qt::ControlModifier)) {
        return QWidget::keyPressEvent(event);
    }
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const ArrowKey arrow = key == Qt::Key_Left ? ArrowKey::Left : ArrowKey::Right;
    // MoveByArrow also returns true when it refused a move at an end, so the parent is notified
    // then too; only a zero step skips the notification. Shift moves the right end alone, which is
    // reported as the right thumb.
    if (!MoveByArrow(values_, arrow, shift, Geometry().channelWidth)) return;
    NotifyParent(shift ? RangePart::RightThumb : RangePart::Selection);
    update();
}

void RangeSlider::focusInEvent(QFocusEvent*) { update(); }

void RangeSlider::focusOutEvent(QFocusEvent*) { update(); }

}  // namespace controls
