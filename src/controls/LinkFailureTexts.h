// The hyperlink's result codes and the texts its failure box shows for them.
// Codes follow the shell's convention: above 32 means the address was opened.
#pragma once

#include <string>

#include "platform/OpenUrl.h"

namespace controls {

inline constexpr int kLinkOpenedCode = 33;   // the smallest code meaning success

inline constexpr bool LinkOpened(int code) { return code > 32; }

// The result code a failure of the desktop's opener is reported with.
int LinkResultCode(platform::OpenUrlOutcome outcome);

// "Unable to open hyperlink:\n\n" followed by the text for `code`.
std::string LinkFailureMessage(int code);

}  // namespace controls
