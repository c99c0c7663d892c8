// Option values: times, sizes, frame rates and the k=v lists of -lavcopts
// and friends. Numbers are read in the C locale. Each parser returns nothing
// when the text is unusable; the caller names the option in its error.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" {
#include <libavutil/rational.h>
}

namespace kestrava {

// The whole text as a number (platform/Numbers.h), finite and in range.
std::optional<double> ParseNumber(std::string_view text);
std::optional<int> ParseInt(std::string_view text);

// The longest time an option may give: about 31 years, beyond any source
// and far inside the libraries' 64-bit microsecond timestamps, so no time
// overflows on its way into them.
inline constexpr double kLongestTime = 1e9;

// Seconds from "75.5", "01:15.5" or "00:01:15.50"; never negative, never
// beyond kLongestTime.
std::optional<double> ParseTime(std::string_view text);

// Bytes from "650mb", "4.7GB", "100kb" or "123b" (binary multiples); at least
// one byte and within 64 bits.
std::optional<std::int64_t> ParseSize(std::string_view text);

// "25", "29.97", "30000/1001"; 29.97, 23.976, 14.985 and the like mean the
// NTSC rates N*1000/1001.
std::optional<AVRational> ParseFrameRate(std::string_view text);

std::vector<std::string_view> Split(std::string_view text, char separator);

// "k=v:k2=v2:flag" -> pairs in order; a bare flag has an empty value.
using KeyValues = std::vector<std::pair<std::string, std::string>>;
KeyValues ParseKeyValues(std::string_view text);

// Value of the last pair named `key`, if any.
const std::string* FindValue(const KeyValues& pairs, std::string_view key);

}  // namespace kestrava
