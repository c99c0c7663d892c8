#include "controls/PropertyMessages.h"


namespace controls {
namespace {

// Rows whose name, compared exactly, adds a message of its own to a pick.
struct NamedPickMessage {
    std::string_view rowName;
    int message;
};
constexpr NamedPickMessage kNamedPickMessages[] = {
    {"Output format", MSG_OUTPUT_FORMAT_CHANGED},
    {"Clip video", MSG_CLIP_VIDEO_CHANGED},
};

constexpr std::string_view kClipTimeRows[] = {"Start time", "End time"};

}  // namespace

std::vector<int> ChoicePickedMessages(std::string_view rowName) {
    std::vector<int> messages;
    for (const NamedPickMessage& named : kNamedPickMessages) {
        if (rowName == named.rowName) messages.push_back(named.message);
    }
    messages.push_back(MSG_PROPERTY_CHANGED);
    return messages;
}

std::vector<int> ComboTypedMessages() { return {MSG_PROPERTY_CHANGED}; }

std::vector<int> EditTypedMessages(std::string_view rowName, std::string_view) {
    // Every text typed into a clip time goes to the window, which takes it
    // or marks it: a text of the wrong shape must not stay unmarked.
    for (std::string_view row : kClipTimeRows) {
        if (rowName == row) return {MSG_CLIP_TIME_CHANGED};
    }
    return {};
}

}  // namespace controls
