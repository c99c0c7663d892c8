/*
 * Builds and reads the hand-over message: a fixed header, each path ended by a NUL, then one more
 * NUL. ParseHandOver waits for the whole message, and IsBrokenHandOver tells a partial message
 * from bytes that can never become one.
 */
#include "app/HandOver.h"

#include <algorithm>

namespace app {
namespace {

// The header holds its own NUL, so its length is given rather than found by the first NUL.
constexpr std::string_view kHeader{"zelvane-files\0", 14};

}  // namespace

std::string HandOverSocketPath(const std::string& exchangeFolder) { return exchangeFolder + kHandOverSocketName; }

std::string FormatHandOver(const std::vector<std::string>& paths) {
    std::string message(kHeader);
    for (const std::string& path : paths) {
        if (path.empty()) continue;   // an empty path would end the list
        message += path;
        message += '\0';
    }
    // Example: {"a"} becomes header, "a\0", then this final "\0".
    message += '\0';
    return message;
}

std::optional<std::vector<std::string>> ParseHandOver(std::string_view bytes) {
    if (!bytes.starts_with(kHeader)) return std::nullopt;
    bytes.remove_prefix(kHeader.size());
    std::vector<std::string> paths;
    for (;;) {
        const std::size_t end = bytes.find('\0');
        if (end == std::string_view::npos) return std::nullopt;
        // An empty path ends the list; any bytes after it are ignored.
        if (end == 0) return paths;
        paths.emplace_back(bytes.substr(0, end));
        bytes.remove_prefix(end + 1);
    }
}

bool IsBrokenHandOver(std::string_view bytes) {
    // Compares only the bytes that exist: a short prefix of the header is not yet broken, but any
    // differing byte is.
    const std::size_t compared = std::min(bytes.size(), kHeader.size());
    return bytes.substr(0, compared) != kHeader.substr(0, compared);
}

}  // namespace app
