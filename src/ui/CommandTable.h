// The main dialog's command table: every button, menu item and forwarded
// file-list command, by its number, to the handler that runs it. Several
// numbers share a handler.
#pragma once

#include <optional>

namespace ui {

class MainDialog;

using CommandHandler = void (MainDialog::*)();

// The handler of a command number (buttons, menu items, context commands),
// or nothing for a number the window does not know.
std::optional<CommandHandler> HandlerOfCommand(int command);

// The handler of a private message the file list posts (0x867 to 0x86E).
std::optional<CommandHandler> HandlerOfListMessage(int message);

}  // namespace ui
