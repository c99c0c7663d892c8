// The popup menus of the main window and the file list, as data: each
// menu's items with their command numbers, captions and images, which
// button opens which menu, and the message the file list forwards each of
// its context commands with.
#pragma once

#include <optional>
#include <span>

#include "controls/SkinMenu.h"

namespace ui::menus {

inline constexpr int kFileMenu = 143;
inline constexpr int kEditMenu = 144;
inline constexpr int kSettingsMenu = 145;
inline constexpr int kPlayMenu = 146;
inline constexpr int kConvertMenu = 147;
inline constexpr int kHelpMenu = 148;
inline constexpr int kRowContextMenu = 238;     // the file list with an entry selected
inline constexpr int kEmptyContextMenu = 239;   // the file list with no entry selected

// The items of menu `menuNumber`; empty for a number no menu has.
std::span<const controls::SkinMenuItem> MenuItems(int menuNumber);

// The menu that the top button `buttonNumber` (1001 to 1006) opens.
std::optional<int> PopupMenuOfButton(int buttonNumber);

// The private message (0x867 to 0x86E) the file list posts to the main
// window for its context command `command`.
std::optional<int> ContextCommandMessage(int command);

}  // namespace ui::menus
