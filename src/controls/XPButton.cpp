/*
 * Paints an XP-style push button by hand: a white fill, a black one-pixel outline, a face filled
 * row by row with gradient shades, a hot or focus frame, and then the caption. The shades, the
 * frame and the caption's place all come from XPButtonShades, and the hot, focused, pressed,
 * default and enabled states choose among them. hot_ follows the mouse through enterEvent and
 * leaveEvent, and each change of it repaints.
 */
#include "controls/XPButton.h"

#include <QPainter>

#include "controls/RgbQColor.h"
#include "controls/XPButtonShades.h"

namespace controls {
namespace {

using namespace xp_button;

}  // namespace

XPButton::XPButton(int commandNumber, QWidget* parent) : CommandButton(commandNumber, parent) {}

void XPButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // The outline is shrunk by one pixel on the right and bottom so that its pen stays inside the
    // widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // A disabled button never looks hot, even if it was when it got disabled.
    const bool hot = hot_ && isEnabled();
    const bool focused = hasFocus();
    const bool emphasised = focused || isDown() || isDefault();
    const QRect face = FaceRect(rect());
    // Each face row is a one-pixel strip with its own shade; for example, in a 20-row face, row 19
    // gets shade 19*63/20 = 59.
    for (int row = 0; row < face.height(); ++row)
        painter.fillRect(face.left(), face.top() + row, face.width(), 1,
                         ToQColor(ShadeColour(ShadeOfRow(row, face.height()), hot, emphasised)));

    // When the button is both hot and focused, the hot colours win.
    if (hot || focused)
        for (const FrameBand& band : FrameBands(face)) painter.fillRect(band.rect, ToQColor(hot ? band.hot : band.focus));

    PaintCaption(painter, face);
}

void XPButton::PaintCaption(QPainter& painter, QRect face) const {
    const QString caption = text();
    if (caption.isEmpty()) return;
    painter.setFont(font());
    // Disabled captions are drawn embossed and with "&" marking a mnemonic;
    // enabled ones show an "&" as it is.
    const int flags = isEnabled() ? 0 : Qt::TextShowMnemonic;
    // The text is measured with the same flags it is drawn with, so the box matches the drawn
    // caption.
    const QSize size = painter.fontMetrics().size(flags, caption);
    const QRect box(CaptionOrigin(face, size, isDown()), size);
    if (isEnabled()) {
        painter.setPen(ToQColor(kCaptionColour));
        painter.drawText(box, flags, caption);
        return;
    }
    // Embossing: a light copy one pixel down and right, then the dark text on top of it.
    painter.setPen(palette().color(QPalette::Light));
    painter.drawText(box.translated(1, 1), flags, caption);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(box, flags, caption);
}

void XPButton::enterEvent(QEnterEvent* event) {
    CommandButton::enterEvent(event);
    // Entering a disabled button leaves it cold, while leaving always clears hot_.
    if (isEnabled()) SetHot(true);
}

void XPButton::leaveEvent(QEvent* event) {
    CommandButton::leaveEvent(event);
    SetHot(false);
}

void XPButton::SetHot(bool hot) {
    // Repaints only when the value changes.
    if (hot_ == hot) return;
    hot_ = hot;
    update();
}

}  // namespace controls
