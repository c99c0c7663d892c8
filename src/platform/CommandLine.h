// Command lines are built as one string and split into arguments by the
// Windows rules: double quotes group; 2n backslashes before a quote give n
// backslashes and the quote toggles grouping, 2n+1 give n and a literal
// quote; other backslashes are literal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// The exact inverse of SplitCommandLine for one argument: an argument
// without quotes or trailing backslashes gives "argument" in quotes; embedded
// quotes and the backslashes before them (or before the closing quote) are
// escaped, so no text can end the argument early or add options.
std::string QuoteArgument(std::string_view argument);

}  // namespace platform
