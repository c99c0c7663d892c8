// A second start with files hands them to the copy that runs, through a
// local socket next to the instance lock: the running window adds them as
// its own command line would. This is the message both sides speak: a
// header, then each path ended by a NUL byte (no path holds one), then an
// empty path; the receiver answers kHandOverTaken once it has the whole list.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

inline constexpr char kHandOverSocketName[] = "zelvane.socket";
inline constexpr char kHandOverTaken[] = "taken\n";

// The socket's path in the exchange folder (which ends with '/').
std::string HandOverSocketPath(const std::string& exchangeFolder);

std::string FormatHandOver(const std::vector<std::string>& paths);

// The paths of a whole message; nothing while `bytes` is not yet whole, or
// is no hand-over at all (IsBrokenHandOver tells the two apart).
std::optional<std::vector<std::string>> ParseHandOver(std::string_view bytes);

// True when `bytes` can never become a whole message.
bool IsBrokenHandOver(std::string_view bytes);

}  // namespace app
