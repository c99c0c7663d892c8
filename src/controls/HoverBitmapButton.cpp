/*
 * Builds the button on BitmapButton with its command number; its images come later through
 * SetBitmaps.
 */
#include "controls/HoverBitmapButton.h"

namespace controls {

HoverBitmapButton::HoverBitmapButton(int commandNumber, QWidget* parent) : BitmapButton(commandNumber, parent) {}

}  // namespace controls
