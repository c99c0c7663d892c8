#include "controls/RangeSlider.h"

#include "controls/SliderMessage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace controls {
namespace {

const QColor kChannelFill{229, 231, 239};
const QColor kThumbFill{245, 246, 248};

QRect ToQRect(const PixelRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

// A rectangle outlined in black and filled, its outline inside `r`.
void DrawBox(QPainter& painter, const PixelRect& r, const QColor& fill) {
    const QRect box = ToQRect(r);
    if (box.isEmpty()) return;
    painter.fillRect(box, Qt::black);
    painter.fillRect(box.adjusted(1, 1, -1, -1), fill);
}

// A raised edge on `r`: highlight along its left and top, shadow along its
// right and bottom.
void DrawRaisedEdge(QPainter& painter, const PixelRect& r, const QPalette& palette) {
    const QRect box = ToQRect(r);
    if (box.width() < 2 || box.height() < 2) return;
    painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), palette.color(QPalette::Light));
    painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), palette.color(QPalette::Light));
    painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), palette.color(QPalette::Dark));
    painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), palette.color(QPalette::Dark));
}

void DrawTriangle(QPainter& painter, const QPoint (&corners)[3]) {
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawPolygon(corners, 3);
}

}  // namespace

RangeSlider::RangeSlider(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    DrawBox(painter, {0, 0, width(), height()}, kChannelFill);

    const auto drawThumb = [&](const PixelRect& box, RangePart part) {
        DrawBox(painter, box, kThumbFill);
        if (!(tracking_ && trackMode_ == part)) {
            DrawRaisedEdge(painter, {box.left + 1, box.top + 1, box.right - 2, box.bottom - 2}, palette());
        }
    };
    drawThumb(layout.leftThumb, RangePart::LeftThumb);
    DrawTriangle(painter, {{l + thumb / 3, h / 3}, {l + thumb / 3, 2 * h / 3}, {l + 2 * thumb / 3, h / 2}});
    drawThumb(layout.rightThumb, RangePart::RightThumb);
    const int rightThumbLeft = r + thumb;
    DrawTriangle(painter, {{rightThumbLeft + 2 * thumb / 3, h / 3},
                           {rightThumbLeft + 2 * thumb / 3, 2 * h / 3},
                           {rightThumbLeft + thumb / 3, h / 2}});

    const QRect band = ToQRect(layout.selectionFill);
    if (!band.isEmpty()) painter.fillRect(band, Qt::white);
}

void RangeSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    update();
    if (tracking_) return;
    const QPoint at = event->position().toPoint();
    const RangeSliderLayout layout = LayoutOf(values_, Geometry());
    const std::optional<RangePart> part = PartAt(layout, at.x(), at.y());
    if (!part) return;
    const PixelRect grabbed = RectOf(layout, *part);
    tracking_ = true;
    trackMode_ = *part;
    clickOffset_ = at - QPoint(grabbed.CentreX(), grabbed.CentreY());
}

void RangeSlider::mouseMoveEvent(QMouseEvent* event) {
    if (!tracking_) return;
    DragTo(values_, trackMode_, event->position().toPoint().x() - clickOffset_.x(), Geometry());
    NotifyParent(trackMode_);
    update();
}

void RangeSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !tracking_) return QWidget::mouseReleaseEvent(event);
    tracking_ = false;
    update();
}

void RangeSlider::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || event->modifiers().testFlag(Qt::ControlModifier)) {
        return QWidget::keyPressEvent(event);
    }
    const bool shift = event->modifiers().testFlag(Qt::ShiftModifier);
    const ArrowKey arrow = key == Qt::Key_Left ? ArrowKey::Left : ArrowKey::Right;
    if (!MoveByArrow(values_, arrow, shift, Geometry().channelWidth)) return;
    NotifyParent(shift ? RangePart::RightThumb : RangePart::Selection);
    update();
}

void RangeSlider::focusInEvent(QFocusEvent*) { update(); }

void RangeSlider::focusOutEvent(QFocusEvent*) { update(); }

}  // namespace controls
