// The audio filters behind the channel mapping names of the "Audio channel"
// setting.
#pragma once

#include <optional>
#include <string_view>

namespace engine {

// "left mono" -> "channels=1:1:0:0"; the name is compared in lower case.
// Nothing for "default" and for names outside the table.
std::optional<std::string_view> ChannelFilterOf(std::string_view channelName);

}  // namespace engine
