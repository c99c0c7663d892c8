/*
 * Looks up a channel mapping name in a fixed table of five names and returns its audio filter
 * text, which points into static strings.
 */
#include "engine/ChannelFilters.h"

#include <string>

#include "platform/AsciiText.h"

namespace engine {
namespace {

struct ChannelFilter {
    std::string_view channel;   // lower case
    std::string_view filter;
};

constexpr ChannelFilter kChannelFilters[] = {
    {"left stereo", "channels=2:2:0:0:0:1"}, {"right stereo", "channels=2:2:1:0:1:1"},
    {"left mono", "channels=1:1:0:0"},       {"right mono", "channels=1:1:1:0"},
    {"mixed mono", "pan=1:0.5:0.5"},
};

}  // namespace

std::optional<std::string_view> ChannelFilterOf(std::string_view channelName) {
    // The name is lower-cased once, so "Left Mono" matches the lower-case table entries.
    const std::string lower = platform::AsciiLower(channelName);
    for (const ChannelFilter& row : kChannelFilters) {
        if (row.channel == lower) return row.filter;
    }
    return std::nullopt;
}

}  // namespace engine
