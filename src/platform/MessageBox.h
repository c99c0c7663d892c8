// Message boxes callable from any thread: a call made off the user-interface
// thread runs there and blocks the caller until it is answered. The program's
// name is the caption unless one is given.
#pragma once

#include <string>

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

MessageAnswer ShowMessage(const std::string& text, MessageButtons buttons = MessageButtons::Ok,
                          const std::string& caption = {});

}  // namespace platform
