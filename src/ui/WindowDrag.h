// Moving a frameless top-level window by pressing in a strip of it, as on a
// caption: the window manager's own move when it offers one, otherwise the
// window follows the pointer until the button is released.
#pragma once

#include <QPoint>
#include <QRect>

#include <optional>

class QMouseEvent;
class QWidget;

namespace ui {

class WindowDrag {
public:
    WindowDrag(QWidget& window, QRect strip) : window_(window), strip_(strip) {}

    // Each returns true when it used the event.
    bool Press(const QMouseEvent& event);
    bool Move(const QMouseEvent& event);
    bool Release(const QMouseEvent& event);

private:
    QWidget& window_;
    QRect strip_;
    std::optional<QPoint> grabOffset_;   // pointer position minus window position
};

}  // namespace ui
