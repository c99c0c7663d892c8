// Opening an address (web page, "mailto:" link, file) with the desktop's own
// opener, xdg-open, when the toolkit's desktop services could not.
#pragma once

#include <string>

namespace platform {

enum class OpenUrlOutcome {
    Opened,          // the opener took the address
    OpenerMissing,   // xdg-open could not be started
    TargetMissing,   // the address names a file that does not exist
    NoHandler,       // no program on this desktop opens such an address
    Failed,          // the opener refused the address or its program failed
};

// Starts `xdg-open address` (found through PATH) and waits at most `waitMs`
// for its verdict. An opener still running by then is showing the address
// in a program it waits on: that counts as opened, and the opener is left
// to end by itself. Blocks the calling thread for at most `waitMs`.
OpenUrlOutcome OpenUrl(const std::string& address, int waitMs = 5000);

}  // namespace platform
