/*
 * Reads the option values shared by the command line and the filter chains: numbers, integers,
 * times, sizes and frame rates. Each returns nothing for unusable text instead of throwing, so
 * callers choose the message. Split and ParseKeyValues break option strings apart, and FindValue
 * looks up a key, the last occurrence winning.
 */
#include "contract/Values.h"

#include <climits>
#include <cmath>

#include "platform/AsciiText.h"
#include "platform/Numbers.h"

namespace kestrava {
namespace {

struct SizeUnit {
    std::string_view suffix;
    std::int64_t bytes;
};
// Longest suffixes first, so "mb" is not read as "b".
constexpr SizeUnit kSizeUnits[] = {
    {"gb", std::int64_t{1} << 30},
    {"mb", std::int64_t{1} << 20},
    {"kb", std::int64_t{1} << 10},
    {"b", 1},
};
// 2^63: the first size a 64-bit byte count cannot hold.
constexpr double kSizeLimit = 9223372036854775808.0;

}  // namespace

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> value = platform::ParseDouble(text);
    // Infinity and NaN are refused, so every number returned is finite.
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    const std::optional<long long> value = platform::ParseInteger(text);
    // Values that fit long long but not int are refused rather than wrapped.
    if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<double> ParseTime(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text, ':');
    if (fields.size() > 3) return std::nullopt;
    double seconds = 0;
    for (std::string_view field : fields) {
        std::optional<double> value = ParseNumber(field);
        if (!value || *value < 0) return std::nullopt;
        seconds = seconds * 60 + *value;
    }
    if (seconds > kLongestTime) return std::nullopt;
    return seconds;
}

// A unit suffix is required, in any letter case: 1.5kb gives round(1.5 × 1024) = 1536 bytes, and a
// bare number is refused. A result under one byte, or 2^63 and above, is refused.
std::optional<std::int64_t> ParseSize(std::string_view text) {
    const std::string lower = platform::AsciiLower(text);
    for (const SizeUnit& unit : kSizeUnits) {
        if (!lower.ends_with(unit.suffix)) continue;
        std::optional<double> amount = ParseNumber(std::string_view(lower).substr(0, lower.size() - unit.suffix.size()));
        if (!amount) return std::nullopt;
        const double bytes = std::round(*amount * static_cast<double>(unit.bytes));
        if (bytes < 1 || bytes >= kSizeLimit) return std::nullopt;
        return static_cast<std::int64_t>(bytes);
    }
    return std::nullopt;
}

// A/B must be two positive ints, which are taken exactly. For a decimal, 29.97 × 1.001 rounds to
// 30 and 30/1.001 is about 29.970, so 29.97 gives 30000/1001. 30 itself fails the second test and
// goes to av_d2q, which keeps numerator and denominator at most 100000.
std::optional<AVRational> ParseFrameRate(std::string_view text) {
    if (auto slash = text.find('/'); slash != std::string_view::npos) {
        std::optional<int> num = ParseInt(text.substr(0, slash));
        std::optional<int> den = ParseInt(text.substr(slash + 1));
        if (!num || !den || *num <= 0 || *den <= 0) return std::nullopt;
        return AVRational{*num, *den};
    }
    std::optional<double> rate = ParseNumber(text);
    if (!rate || *rate <= 0 || *rate > 1000) return std::nullopt;
    // A rate just below a whole number (29.97, 23.976, 59.94) is that number of
    // frames per 1001 ms.
    const double ntscBase = std::round(*rate * 1.001);
    if (std::abs(*rate - ntscBase / 1.001) < 0.005 && std::abs(*rate - ntscBase) > 0.005)
        return AVRational{static_cast<int>(ntscBase) * 1000, 1001};
    return av_d2q(*rate, 100000);
}

// An empty text gives one empty part, and "a::b" gives a, an empty part and b. The parts view into
// `text`, so it must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        auto at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Empty items are skipped, and an item with no '=' gets an empty value. Only the first '=' splits,
// so a=b=c gives key a with value b=c. Order and duplicates are kept.
KeyValues ParseKeyValues(std::string_view text) {
    KeyValues pairs;
    for (std::string_view item : Split(text, ':')) {
        if (item.empty()) continue;
        auto eq = item.find('=');
        if (eq == std::string_view::npos)
            pairs.emplace_back(std::string(item), std::string());
        else
            pairs.emplace_back(std::string(item.substr(0, eq)), std::string(item.substr(eq + 1)));
    }
    return pairs;
}

// The loop runs to the end, so the last pair with that key is returned.
const std::string* FindValue(const KeyValues& pairs, std::string_view key) {
    const std::string* found = nullptr;
    for (const auto& [name, value] : pairs)
        if (name == key) found = &value;
    return found;
}

}  // namespace kestrava
