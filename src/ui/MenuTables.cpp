/*
 * Keeps every popup menu as constant tables and answers three lookups over them: the items of a
 * menu by its number, the menu a top button opens, and the message a file-list context command is
 * forwarded with. Each lookup is a linear search of a small table and returns nothing (an empty
 * span or std::nullopt) for a number no entry holds, so callers must handle that case.
 */
#include "ui/MenuTables.h"

#include <array>

namespace ui::menus {
namespace {

using Item = controls::SkinMenuItem;
// A value-initialised item; every separator line in the tables below is this one value.
constexpr Item kSeparator{};

constexpr std::array kFileItems{
    Item{32771, "New project", 246},
    Item{32772, "Open Project...", 247},
    Item{32773, "Save Project...", 248},
    kSeparator,
    Item{32774, "Add File...", 249},
    Item{32775, "Delete Selected File", 250},
    Item{32776, "Clear", 251},
    kSeparator,
    Item{1012, "Open DVD...", 252},
    kSeparator,
    Item{32797, "load profile...", 253},
    kSeparator,
    Item{32777, "Exit", 0},
};
constexpr std::array kEditItems{
    Item{32791, "Video information...", 254},
    Item{32807, "Set Output File Name...", 255},
};
constexpr std::array kSettingsItems{
    Item{32780, "Set Output Path...", 256},
    Item{32790, "Output File Overwrite...", 257},
    Item{32811, "Conversions at once...", 257},
    Item{1012, "DVD Settings...", 252},
};
constexpr std::array kPlayItems{
    Item{32781, "Play", 258},
    Item{32809, "Stop", 259},
};
constexpr std::array kConvertItems{
    Item{32784, "Convert", 260},
    Item{32810, "Stop", 261},
};
constexpr std::array kHelpItems{
    Item{32785, "Help...", 262},
    Item{32786, "Website", 263},
    Item{32788, "Contact us", 245},
    Item{32787, "About...", 0},
};
constexpr std::array kRowContextItems{
    Item{32798, "Play", 258},
    Item{32799, "Stop", 259},
    kSeparator,
    Item{32801, "Add File...", 249},
    Item{32802, "Delete Video File", 250},
    Item{32803, "Clear", 251},
    kSeparator,
    Item{32804, "DVD Settings", 252},
    Item{32805, "Set Output File Name...", 255},
    kSeparator,
    Item{32806, "File Information...", 254},
};
constexpr std::array kEmptyContextItems{
    Item{32801, "Add File...", 249},
    Item{32803, "Clear", 251},
};

// Ties a menu number from the header to its item table; the spans view the constant arrays above,
// so they stay valid for the whole program.
struct Menu {
    int number;
    int button;   // the top button that opens it, 0 for a context menu
    std::span<const Item> items;
};

// Each menu number appears once here, so a lookup finds at most one menu; button 0 marks the two
// file-list context menus, which no top button opens.
constexpr std::array kMenus{
    Menu{kFileMenu, 1001, kFileItems},
    Menu{kEditMenu, 1002, kEditItems},
    Menu{kSettingsMenu, 1003, kSettingsItems},
    Menu{kPlayMenu, 1004, kPlayItems},
    Menu{kConvertMenu, 1005, kConvertItems},
    Menu{kHelpMenu, 1006, kHelpItems},
    Menu{kRowContextMenu, 0, kRowContextItems},
    Menu{kEmptyContextMenu, 0, kEmptyContextItems},
};

struct ForwardedCommand {
    int command;
    int message;
};

// Only the file list's context commands are here; a command from the top menus, such as 32771,
// gets no message.
constexpr std::array kContextMessages{
    ForwardedCommand{32798, 0x867},   // Play
    ForwardedCommand{32799, 0x868},   // Stop
    ForwardedCommand{32801, 0x869},   // Add File...
    ForwardedCommand{32803, 0x86A},   // Clear
    ForwardedCommand{32804, 0x86B},   // DVD Settings
    ForwardedCommand{32805, 0x86C},   // Set Output File Name...
    ForwardedCommand{32806, 0x86D},   // File Information...
    ForwardedCommand{32802, 0x86E},   // Delete Video File
};

}  // namespace

std::span<const controls::SkinMenuItem> MenuItems(int menuNumber) {
    for (const Menu& menu : kMenus)
        if (menu.number == menuNumber) return menu.items;
    return {};
}

std::optional<int> PopupMenuOfButton(int buttonNumber) {
    for (const Menu& menu : kMenus)
        if (menu.button != 0 && menu.button == buttonNumber) return menu.number;
    return std::nullopt;
}

std::optional<int> ContextCommandMessage(int command) {
    for (const ForwardedCommand& entry : kContextMessages)
        if (entry.command == command) return entry.message;
    return std::nullopt;
}

}  // namespace ui::menus
