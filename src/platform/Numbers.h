// Numbers in command lines, time texts and files: always the C locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// printf's "%lf": six decimals, '.' as the decimal point.
std::string FormatFixed(double value, int decimals = 6);

// atoi's rules: leading spaces, an optional sign, digits; anything else ends
// the number; no digits give 0.
int ParseLeadingInt(std::string_view text);

// atof's rules with '.' as the decimal point; no number gives 0.0.
double ParseLeadingDouble(std::string_view text);

// The whole text must be a number.
std::optional<double> ParseDouble(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);

}  // namespace platform
