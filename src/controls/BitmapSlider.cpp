/*
 * Keeps a slider's position, range and margins with its channel and thumb bitmaps, and paints and
 * drags them through the window-free arithmetic of BitmapSliderGeometry. The SetBitmap calls only
 * record bitmap numbers and sizes; paintEvent renders each layer lazily through Render for the
 * current device pixel ratio and applies the see-through key then. Metrics and ThumbCentreNow feed
 * both painting and dragging, so the drawn thumb and the drag agree on pixels. A left press starts
 * a drag, each moved pixel posts MSG_SLIDER_MOVING through DragTo, and the release posts
 * MSG_SLIDER_MOVED to the parent through its event queue.
 */
#include "controls/BitmapSlider.h"

#include "controls/SkinBitmaps.h"
#include "controls/SliderMessage.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace controls {
namespace {

QPixmap WithoutKeyedPixels(const QPixmap& image, const QImage& maskSource, QRgb key) {
    QPixmap masked = QPixmap::fromImage(ClearKeyedPixels(image.toImage(), maskSource, key));
    // The masked copy gets the source's ratio, so it is drawn at the same 1x size as the unmasked
    // bitmap.
    masked.setDevicePixelRatio(image.devicePixelRatio());
    return masked;
}

// Draws the columns [from, to) of `image`, counted in 1x pixels, at the same
// place in the control.
void DrawColumns(QPainter& painter, const QPixmap& image, int from, int to) {
    // An empty or reversed span draws nothing; a thumb centre of 0 thus leaves the active part of
    // the channel empty.
    if (to <= from) return;
    const qreal ratio = image.devicePixelRatio();
    const qreal height = image.height() / ratio;
    // The source rectangle counts device pixels: columns 10 to 30 at ratio 2 take source columns
    // 20 to 60, over the image's full height.
    painter.drawPixmap(QRectF(from, 0, to - from, height), image,
                       QRectF(from * ratio, 0, (to - from) * ratio, image.height()));
}

}  // namespace

BitmapSlider::BitmapSlider(int controlId, QWidget* parent) : QWidget(parent), controlId_(controlId) {
    // Click focus only: the slider takes the focus from a mouse press, not from Tab.
    setFocusPolicy(Qt::ClickFocus);
}

bool BitmapSlider::SetLayer(Layer& layer, int number, int activeNumber, bool transparent, TransparentColour key) {
    // Resetting first drops the old bitmaps and sets renderedRatio to 0, so the next paint renders
    // the new ones; on failure the layer stays empty.
    layer = Layer{};
    if (number == 0) return true;
    // The normal bitmap and any active one must both exist; a missing one leaves the layer empty
    // and reports false.
    if (!HasSkinBitmap(number) || (activeNumber != 0 && !HasSkinBitmap(activeNumber))) return false;
    layer.number = number;
    layer.activeNumber = activeNumber;
    layer.transparent = transparent;
    layer.key = key;
    layer.size = SkinBitmapSize(number);
    return true;
}

bool BitmapSlider::SetBitmapChannel(int number, int activeNumber, bool transparent, TransparentColour key) {
    const bool loaded = SetLayer(channel_, number, activeNumber, transparent, key);
    // Only a present channel resizes the control; removing the channel keeps the current size.
    if (channel_.number != 0) resize(channel_.size);
    update();
    return loaded;
}

bool BitmapSlider::SetBitmapThumb(int number, int activeNumber, bool transparent, TransparentColour key) {
    const bool loaded = SetLayer(thumb_, number, activeNumber, transparent, key);
    update();
    return loaded;
}

void BitmapSlider::Render(Layer& layer, qreal devicePixelRatio, ActiveMask activeMask) {
    // Each layer is rendered once per ratio; moving to a screen with another ratio renders it
    // afresh from the skin.
    if (layer.number == 0 || layer.renderedRatio == devicePixelRatio) return;
    layer.renderedRatio = devicePixelRatio;
    layer.normal = SkinBitmap(layer.number, devicePixelRatio);
    layer.active = layer.activeNumber != 0 ? SkinBitmap(layer.activeNumber, devicePixelRatio) : QPixmap();
    if (!layer.transparent) return;

    const QImage normal = layer.normal.toImage();
    // The key pixel is read from the rendered normal image; when it yields no colour the normal
    // bitmap stays unmasked.
    const std::optional<QRgb> key = KeyColour(normal, layer.key, devicePixelRatio);
    if (key) layer.normal = WithoutKeyedPixels(layer.normal, normal, *key);
    if (layer.active.isNull()) return;
    // The channel's active bitmap masks by its own key pixel; the thumb's active bitmap uses the
    // normal thumb's image and key, so both thumbs cut the same outline.
    if (activeMask == ActiveMask::Own) {
        const QImage active = layer.active.toImage();
        if (const std::optional<QRgb> activeKey = KeyColour(active, layer.key, devicePixelRatio)) {
            layer.active = WithoutKeyedPixels(layer.active, active, *activeKey);
        }
    } else if (key) {
        layer.active = WithoutKeyedPixels(layer.active, normal, *key);
    }
}

// The range is stored without checking its order or clamping the current position; the thumb only
// moves on a repaint, which happens here only with `redraw`.
void BitmapSlider::SetRange(double minimum, double maximum, bool redraw) {
    minimum_ = minimum;
    maximum_ = maximum;
    if (redraw) update();
}

void BitmapSlider::SetPos(double position) {
    position_ = ClampPosition(position, minimum_, maximum_);
    update();
}

// Nothing is repainted here; new margins show at the next paint.
void BitmapSlider::SetMargin(int left, int top, int right, int /*bottom*/) {
    leftMargin_ = left;
    topMargin_ = top;
    rightMargin_ = right;
}

void BitmapSlider::SetDrawFocusRect(bool draw, bool redraw) {
    drawFocusRect_ = draw;
    if (redraw) update();
}

QSize BitmapSlider::sizeHint() const { return channel_.number != 0 ? channel_.size : QWidget::sizeHint(); }

BitmapSliderMetrics BitmapSlider::Metrics() const {
    const int channelWidth = channel_.number != 0 ? channel_.size.width() : width();
    return {channelWidth, thumb_.size.width(), leftMargin_, rightMargin_};
}

int BitmapSlider::ThumbCentreNow() const { return ThumbCentre(position_, minimum_, maximum_, Metrics()); }

void BitmapSlider::PostToParent(QEvent::Type message) {
    // Without a parent the message is dropped; postEvent takes ownership of the event and delivers
    // it later from the event loop.
    if (QWidget* owner = parentWidget()) {
        QCoreApplication::postEvent(owner, new SliderMessage(message, controlId_, static_cast<long long>(position_)));
    }
}

void BitmapSlider::DragTo(int mouseX) {
    const BitmapSliderMetrics metrics = Metrics();
    // The pointer less the grab offset is the wanted centre, kept within the travel; an unchanged
    // pixel posts nothing, so MOVING comes once per pixel moved.
    const int x = ClampThumbCentre(mouseX - dragOffset_, metrics);
    if (x == ThumbCentreNow()) return;
    // The position is derived back from the pixel, so it follows whole pixels: with a travel of
    // 100 over a range of 0 to 1000, each pixel is 10 units.
    SetPos(PositionAt(x, minimum_, maximum_, metrics));
    PostToParent(MSG_SLIDER_MOVING);
}

void BitmapSlider::paintEvent(QPaintEvent*) {
    const qreal ratio = devicePixelRatioF();
    Render(channel_, ratio, ActiveMask::Own);
    Render(thumb_, ratio, ActiveMask::Normal);

    QPainter painter(this);
    // A transparent or missing channel lets the parent's background through.
    const bool hasChannel = channel_.number != 0;
    if (hasChannel && !channel_.transparent) painter.fillRect(rect(), palette().color(backgroundRole()));

    const int centre = ThumbCentreNow();
    if (hasChannel) {
        // Without an active channel the whole normal channel is drawn; with one, centre 40 on a
        // 200-wide channel draws columns 0 to 40 from the active bitmap and 40 to 200 from the
        // normal one.
        if (channel_.active.isNull()) {
            painter.drawPixmap(0, 0, channel_.normal);
        } else {
            DrawColumns(painter, channel_.active, 0, centre);
            DrawColumns(painter, channel_.normal, centre, channel_.size.width());
        }
    }
    if (thumb_.number != 0) {
        // The active thumb shows only while dragging, and only when one was set.
        const QPixmap& image = dragging_ && !thumb_.active.isNull() ? thumb_.active : thumb_.normal;
        // An odd thumb width puts the extra column on the right: width 11 at centre 50 covers
        // columns 45 to 55.
        painter.drawPixmap(centre - thumb_.size.width() / 2, topMargin_, image);
    }
    if (hasFocus() && drawFocusRect_) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void BitmapSlider::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    setFocus(Qt::MouseFocusReason);
    dragging_ = true;
    const int x = event->position().toPoint().x();
    // A press on the thumb keeps the grab point under the pointer: with centre 50 and width 20, a
    // press at 55 gives offset 5, DragTo finds the same centre and posts nothing; a press at 90
    // gives offset 0 and moves the centre there.
    dragOffset_ = PressOffset(x, ThumbCentreNow(), thumb_.size.width());
    DragTo(x);
    // Repaints to show the active thumb even when DragTo moved nothing.
    update();
}

void BitmapSlider::mouseMoveEvent(QMouseEvent* event) {
    if (dragging_) DragTo(event->position().toPoint().x());
}

void BitmapSlider::mouseReleaseEvent(QMouseEvent* event) {
    // A release of another button, or without a drag in progress, posts nothing.
    if (event->button() != Qt::LeftButton || !dragging_) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    update();
    // Posted after the drag has ended, with the final position truncated to an integer.
    PostToParent(MSG_SLIDER_MOVED);
}

void BitmapSlider::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: event->accept(); return;
        default: QWidget::keyPressEvent(event);
    }
}

// Gaining or losing the focus repaints so the focus rectangle appears or disappears.
void BitmapSlider::focusInEvent(QFocusEvent*) { update(); }

void BitmapSlider::focusOutEvent(QFocusEvent*) { update(); }

}  // namespace controls
