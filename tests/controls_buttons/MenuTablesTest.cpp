/*
 * Checks the static menu tables in ui::menus against controls::SkinMenu. It covers which top
 * button opens which popup menu, the command order of each menu, the image number of each item,
 * that SkinMenu builds one action per table row, and the message each context command is forwarded
 * with. A command of 0 in a table marks a separator, so separators show up as zeros in the command
 * lists.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "controls/SkinBitmaps.h"
#include "controls/SkinMenu.h"
#include "ui/MenuTables.h"

namespace {

using namespace ui::menus;

// Lists a menu's commands in table order; a menu number without a table gives an empty list.
std::vector<int> CommandsOf(int menu) {
    std::vector<int> commands;
    for (const auto& item : MenuItems(menu)) commands.push_back(item.command);
    return commands;
}

TEST(MenuTables, TheTopButtonsOpenTheirMenus) {
    const int expected[][2] = {{1001, 143}, {1002, 144}, {1003, 145}, {1004, 146}, {1005, 147}, {1006, 148}};
    for (const auto& [button, menu] : expected) EXPECT_EQ(PopupMenuOfButton(button), menu) << button;
    // Only the six listed buttons map to a menu, and any other number gives nullopt.
    EXPECT_EQ(PopupMenuOfButton(1007), std::nullopt);
    EXPECT_EQ(PopupMenuOfButton(0), std::nullopt);
}

TEST(MenuTables, TheMenusHoldTheirCommandsInOrder) {
    EXPECT_EQ(CommandsOf(kFileMenu),
              (std::vector<int>{32771, 32772, 32773, 0, 32774, 32775, 32776, 0, 1012, 0, 32797, 0, 32777}));
    EXPECT_EQ(CommandsOf(kSettingsMenu), (std::vector<int>{32780, 32790, 32811, 1012}));
    EXPECT_EQ(CommandsOf(kHelpMenu), (std::vector<int>{32785, 32786, 32788, 32787}));
    EXPECT_EQ(CommandsOf(kRowContextMenu),
              (std::vector<int>{32798, 32799, 0, 32801, 32802, 32803, 0, 32804, 32805, 0, 32806}));
    EXPECT_EQ(CommandsOf(kEmptyContextMenu), (std::vector<int>{32801, 32803}));
    // A menu number with no table yields no items rather than failing.
    EXPECT_TRUE(MenuItems(100).empty());
}

TEST(MenuTables, EveryImageIsAMenuBitmap) {
    for (int menu : {143, 144, 145, 146, 147, 148, 238, 239})
        for (const auto& item : MenuItems(menu)) {
            if (item.IsSeparator()) continue;
            EXPECT_NE(item.text, nullptr);
            // These two commands are the only items allowed to have no image, and their image must
            // be exactly 0.
            const bool withoutImage = item.command == 32777 || item.command == 32787;   // Exit, About...
            if (withoutImage)
                EXPECT_EQ(item.image, 0) << item.text;
            else
                EXPECT_TRUE(item.image >= 245 && item.image <= 263) << item.text;
        }
}

TEST(MenuTables, AMenuBuiltFromATableCarriesItsTextsAndImages) {
    for (int number : {143, 144, 145, 146, 147, 148, 238, 239}) {
        controls::SkinMenu menu;
        menu.LoadMenu(MenuItems(number));
        const auto items = MenuItems(number);
        const QList<QAction*> actions = menu.actions();
        ASSERT_EQ(actions.size(), qsizetype(items.size())) << number;
        for (size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(actions[i]->isSeparator(), items[i].IsSeparator());
            if (items[i].IsSeparator()) continue;
            EXPECT_EQ(actions[i]->text(), items[i].text);
            EXPECT_EQ(actions[i]->data().toInt(), items[i].command);
            // An item gets an icon exactly when a skin bitmap exists for its image number, so
            // image 0 leaves the icon null.
            EXPECT_EQ(actions[i]->icon().isNull(), !controls::HasSkinBitmap(items[i].image)) << items[i].text;
        }
    }
}

TEST(MenuTables, EachContextCommandIsForwardedWithItsOwnMessage) {
    const int expected[][2] = {{32798, 0x867}, {32799, 0x868}, {32801, 0x869}, {32803, 0x86A},
                               {32804, 0x86B}, {32805, 0x86C}, {32806, 0x86D}, {32802, 0x86E}};
    for (const auto& [command, message] : expected) EXPECT_EQ(ContextCommandMessage(command), message) << command;
    std::set<int> messages;
    for (const auto& item : MenuItems(kRowContextMenu))
        if (!item.IsSeparator()) messages.insert(ContextCommandMessage(item.command).value_or(0));
    EXPECT_EQ(messages.size(), 8u);
    // A File menu command is not a context command, so it gets no message.
    EXPECT_EQ(ContextCommandMessage(32774), std::nullopt);
}

}  // namespace
