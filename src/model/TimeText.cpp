/*
 * Turns a count of seconds into the list's time texts by splitting it into truncated hours,
 * minutes, seconds and hundredths, and reads such a text back by fixed character positions.
 */
#include "model/TimeText.h"

#include <cmath>
#include <cstdio>
#include <limits>


namespace model {
namespace {

// Truncation toward zero that stays defined for any double.
int TruncateToInt(double value) {
    // Casting NaN or an out-of-range double to int is undefined, so NaN gives 0 and values past
    // either end give that end.
    if (std::isnan(value)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

struct TimeParts {
    int hours;
    int minutes;
    int seconds;
    int hundredths;
};

TimeParts SplitSeconds(double total) {
    const int hours = TruncateToInt(total / 3600.0);
    const double rest = total - 3600.0 * hours;
    const int minutes = TruncateToInt(rest / 60.0);
    const double restOfMinute = rest - 60.0 * minutes;
    const int seconds = TruncateToInt(restOfMinute);
    const int hundredths = TruncateToInt((restOfMinute - seconds) * 100.0) % 100;
    return {hours, minutes, seconds, hundredths};
}

int ReadDigits(std::string_view text, std::size_t first, std::size_t count) {
    int value = 0;
    for (std::size_t i = first; i < first + count && i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string FormatTimeText(double seconds) {
    const TimeParts t = SplitSeconds(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d.%02d", t.hours, t.minutes, t.seconds,
                  t.hundredths);
    return text;
}

std::string FormatDvdTimeText(double seconds) {
    const TimeParts t = SplitSeconds(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hours, t.minutes, t.seconds);
    return text;
}

// The fields sit at offsets 0, 3, 6 and 9. The separators between them are not checked, and a
// field past the end of a short text reads as 0.
double ParseTimeText(std::string_view text) {
    return 3600.0 * ReadDigits(text, 0, 2) + 60.0 * ReadDigits(text, 3, 2) +
           ReadDigits(text, 6, 2) + ReadDigits(text, 9, 2) / 100.0;
}

}  // namespace model
