/*
 * Formats a run's speed and time left as one line of text. The speed gets one decimal or none, and
 * the time is rounded to whole seconds.
 */
#include "app/RunPaceText.h"

#include <cmath>
#include <cstdio>

namespace app {
namespace {

constexpr char kRealTime[] = "× real time";
constexpr char kAbout[] = "  about ";
constexpr char kLeft[] = " left";

std::string Clock(double seconds) {
    // Rounded to whole seconds first: 83.4 gives "1:23", and 3725 gives "1:02:05".
    const long long whole = std::llround(seconds);
    const long long hours = whole / 3600;
    const long long minutes = whole / 60 % 60;
    const long long rest = whole % 60;
    char text[48];
    if (hours > 0) std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
    else std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
    return text;
}

// One decimal below 10, none above; the decimal point is always a point.
std::string Speed(double speed) {
    char text[32];
    // The cut is at 9.95 so that a speed printing as "10.0" prints "10" instead. A comma, as a
    // locale's decimal mark, is turned into a point.
    std::snprintf(text, sizeof text, speed < 9.95 ? "%.1f" : "%.0f", speed);
    for (char* at = text; *at; ++at) {
        if (*at == ',') *at = '.';
    }
    return text;
}

}  // namespace

std::string RunPaceText(double speed, std::optional<double> secondsLeft) {
    // `!(speed > 0.0)` also rejects NaN; a zero, negative or infinite speed gives an empty text.
    if (!(speed > 0.0) || !std::isfinite(speed)) return {};
    std::string text = Speed(speed) + kRealTime;
    // A negative or infinite time left is dropped, and the speed alone is shown.
    if (secondsLeft && *secondsLeft >= 0.0 && std::isfinite(*secondsLeft))
        text += kAbout + Clock(*secondsLeft) + kLeft;
    return text;
}

}  // namespace app
