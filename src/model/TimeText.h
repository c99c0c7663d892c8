// Time texts of the list and the profile panel.
#pragma once

#include <string>
#include <string_view>

namespace model {

inline constexpr char kZeroTimeText[] = "00:00:00.00";
inline constexpr char kZeroDvdTimeText[] = "00:00:00";

// "hh:mm:ss.cc" of hours, minutes, seconds and hundredths, each truncated.
std::string FormatTimeText(double seconds);

// "hh:mm:ss", the end time shown for DVD titles.
std::string FormatDvdTimeText(double seconds);

// The inverse of FormatTimeText for an 11-character "hh:mm:ss.cc": each
// two-digit field is read up to its first non-digit (none gives 0).
double ParseTimeText(std::string_view text);

}  // namespace model
