// Blanks around a line of text: spaces, tabs and the carriage return a
// Windows line end leaves behind.
#pragma once

#include <string_view>

namespace platform {

inline std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace platform
