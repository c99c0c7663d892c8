// The messages the property list posts to its parent when a row's value
// changes, and which of them one change brings, in the order they are
// posted. Each number is also the QEvent type of the posted event.
#pragma once

#include <string_view>
#include <vector>

namespace controls {

inline constexpr int MSG_CLIP_TIME_CHANGED = 0x864;      // "Start time" or "End time" holds a complete time
inline constexpr int MSG_PROPERTY_CHANGED = 0x865;       // a value changed through the combo box
inline constexpr int MSG_OUTPUT_FORMAT_CHANGED = 0x866;  // "Output format" was picked
inline constexpr int MSG_CLIP_VIDEO_CHANGED = 0x738;     // "Clip video" was picked

// A choice was picked in the combo box of the row named `rowName`.
std::vector<int> ChoicePickedMessages(std::string_view rowName);

// Text was typed into the editable combo box of any row.
std::vector<int> ComboTypedMessages();

// The edit box of the row named `rowName` now holds `text`.
std::vector<int> EditTypedMessages(std::string_view rowName, std::string_view text);

}  // namespace controls
