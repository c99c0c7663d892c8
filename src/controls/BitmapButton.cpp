#include "controls/BitmapButton.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>

#include "controls/SkinBitmaps.h"

namespace controls {
namespace {

void PostQuit() { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); }

// Bitmap `number` rendered for a `size` rectangle: sources are drawn at their
// button's size, and one of another size is rendered at the resolution it
// will be scaled to, so it stays sharp. Null when it cannot be loaded.
QPixmap ButtonBitmap(int number, QSize size, qreal devicePixelRatio) {
    const QSize natural = SkinBitmapSize(number);
    if (natural.isEmpty()) return {};
    const qreal scale = std::max(qreal(size.width()) / natural.width(), qreal(size.height()) / natural.height());
    return SkinBitmap(number, devicePixelRatio * scale);
}

}  // namespace

BitmapButton::BitmapButton(int commandNumber, QWidget* parent)
    : CommandButton(commandNumber, parent), quit_(PostQuit) {
    setMouseTracking(true);   // hover starts on a move without buttons held
}

int BitmapButton::ShownImageNumber() const { return ShownImage(CurrentImages(), hover_, hasFocus(), isDown()); }

void BitmapButton::paintEvent(QPaintEvent*) {
    const ButtonImageSet set = CurrentImages();
    const int shown = ShownImageNumber();
    // All three must load, whichever is shown, so a missing one shows at once.
    QPixmap face;
    for (int number : std::array{set.normal, set.pressed, set.hover}) {
        QPixmap bitmap = ButtonBitmap(number, size(), devicePixelRatioF());
        if (bitmap.isNull()) {
            quit_();
            return;
        }
        if (number == shown) face = std::move(bitmap);
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), face);
}

void BitmapButton::mouseMoveEvent(QMouseEvent* event) {
    CommandButton::mouseMoveEvent(event);
    // A drag that started elsewhere never lights the button up.
    if ((event->buttons() & Qt::LeftButton) && !hover_) return;
    if (!rect().contains(event->position().toPoint()))
        SetHover(false);
    else if (!hover_ && MayStartHover())
        SetHover(true);
}

void BitmapButton::leaveEvent(QEvent* event) {
    CommandButton::leaveEvent(event);
    SetHover(false);
}

void BitmapButton::focusOutEvent(QFocusEvent* event) {
    CommandButton::focusOutEvent(event);
    SetHover(false);
}

void BitmapButton::SetHover(bool hover) {
    if (hover_ == hover) return;
    hover_ = hover;
    update();
}

}  // namespace controls
