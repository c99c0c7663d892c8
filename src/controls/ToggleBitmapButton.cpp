/*
 * Keeps the two image sets and the toggle state; SetToggle repaints so that ImagesToDraw picks the
 * matching set, and hover may start only while an application window is active.
 */
#include "controls/ToggleBitmapButton.h"

#include <QApplication>

namespace controls {

ToggleBitmapButton::ToggleBitmapButton(int commandNumber, QWidget* parent) : BitmapButton(commandNumber, parent) {}

void ToggleBitmapButton::SetBitmaps(ButtonImageSet first, ButtonImageSet second) {
    first_ = first;
    second_ = second;
}

void ToggleBitmapButton::SetToggle(bool on) {
    toggled_ = on;
    update();
}

bool ToggleBitmapButton::MayStartHover() const { return QApplication::activeWindow() != nullptr; }

}  // namespace controls
