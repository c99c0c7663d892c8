#include "controls/ClipTimeText.h"

namespace controls {
namespace {

constexpr std::size_t kClipTimeLength = 11;  // hh:mm:ss.cc
// Blanks as the C library counts white space in the "C" locale.
constexpr std::string_view kBlanks = " \t\n\v\f\r";

std::string_view WithoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

bool IsCompleteClipTime(std::string_view text) {
    if (text.size() < kClipTimeLength) return false;
    const std::string_view time = WithoutBlanks(text);
    return time.size() == kClipTimeLength && time[2] == ':' && time[5] == ':' && time[8] == '.';
}

}  // namespace controls
