#include "engine/EngineMessages.h"

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kEnginePrefix = "kestrava: ";

struct MessageText {
    std::string_view engineStart;   // the start of the engine's message
    const char* text;
    const char* mp3Text;            // for an MP3 Job, when it reads differently
};

constexpr MessageText kMessageTexts[] = {
    {"the source has none of the streams the output needs", "has neither the picture nor the sound the output needs",
     "has no sound to make an MP3 from"},
    {"nothing to convert", "holds no picture or sound in the part to convert", nullptr},
    {"cannot open \"", "cannot be opened: it is missing or not readable", nullptr},
    {"cannot read \"", "is not a video or sound file the converter can read", nullptr},
    {"cannot create the folder", "the output folder cannot be created", nullptr},
    {"cannot write \"", "the output file cannot be written: check the output folder and its free space", nullptr},
    {"nothing to write: both video and audio are disabled", "both video and audio are disabled: nothing to convert",
     nullptr},
};

}  // namespace

std::string FailureReason(const std::string& engineLine, bool mp3) {
    std::string_view message = engineLine;
    if (message.starts_with(kEnginePrefix)) message.remove_prefix(kEnginePrefix.size());
    if (message.empty()) return "the converter engine ended with an error";
    for (const MessageText& known : kMessageTexts) {
        if (message.starts_with(known.engineStart)) return mp3 && known.mp3Text ? known.mp3Text : known.text;
    }
    return std::string(message);
}

}  // namespace engine
