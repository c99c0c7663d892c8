/*
 * Turns an engine failure into the reason shown beside a Job. A kind found in the table gets its
 * fixed sentence, or its MP3 wording for an MP3 Job where one exists. Any other kind falls back to
 * the engine's own last error line, without the engine prefix.
 */
#include "engine/EngineMessages.h"

#include <string_view>

namespace engine {
namespace {

using contract::FailureKind;

constexpr std::string_view kEnginePrefix = "kestrava: ";

struct FailureText {
    FailureKind kind;
    const char* text;
    const char* mp3Text;   // for an MP3 Job, when it reads differently
};

// Searched in order by kind; a null mp3Text means the plain text also serves MP3 Jobs.
constexpr FailureText kFailureTexts[] = {
    {FailureKind::NoNeededStream, "has neither the picture nor the sound the output needs",
     "has no sound to make an MP3 from"},
    {FailureKind::NothingToConvert, "holds no picture or sound in the part to convert", nullptr},
    {FailureKind::CannotOpenSource, "cannot be opened: it is missing or not readable", nullptr},
    {FailureKind::UnreadableSource, "is not a video or sound file the converter can read", nullptr},
    {FailureKind::CannotCreateFolder, "the output folder cannot be created", nullptr},
    {FailureKind::NothingToWrite, contract::kBothStreamsDisabled, nullptr},
};

}  // namespace

std::string FailureReason(FailureKind kind, const std::string& engineLine, bool mp3) {
    for (const FailureText& known : kFailureTexts) {
        if (known.kind == kind) return mp3 && known.mp3Text ? known.mp3Text : known.text;
    }
    std::string_view message = engineLine;
    // Only a leading prefix is stripped; a line that was just "kestrava: " becomes empty and gets
    // the generic sentence.
    if (message.starts_with(kEnginePrefix)) message.remove_prefix(kEnginePrefix.size());
    if (message.empty()) return "the converter engine ended with an error";
    return std::string(message);
}

}  // namespace engine
