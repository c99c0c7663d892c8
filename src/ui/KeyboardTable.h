// What the keyboard reaches in the main window: the shortcuts, each to a
// command number (a popup button's number opens its menu), and the tooltip
// of every image button, naming its shortcut where it has one.
#pragma once

#include <QKeyCombination>

#include <span>

namespace ui::keyboard {

struct Shortcut {
    QKeyCombination keys;
    int command;
};

std::span<const Shortcut> Shortcuts();

// The tooltip of the image button `control`; null for an unknown one.
const char* ButtonTip(int control);

}  // namespace ui::keyboard
