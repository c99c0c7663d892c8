// How an engine run ends, as its exit status: the one place both programs
// read it from. A failure also writes one line "kestrava: <what and why>" on
// standard error; its kind travels in the status, so the converter words the
// reason for the user without reading the engine's text.
#pragma once

#include <optional>

namespace contract {

// What went wrong, for the failures the converter words in its own way.
enum class FailureKind {
    Other,                // the engine's line says it best
    NoNeededStream,       // the source has neither stream the output needs
    NothingToConvert,     // the span holds no picture or sound (a split piece past the end)
    CannotOpenSource,     // missing, unreadable or not a file the engine may open
    UnreadableSource,     // no audio or video the engine can read
    CannotCreateFolder,   // the output folder
    NothingToWrite,       // both video and audio are disabled
};

inline constexpr int kExitDone = 0;       // done, or stopped through vctrl.dat
inline constexpr int kExitFailed = 1;     // FailureKind::Other
inline constexpr int kExitCutShort = 3;   // a signal ended the conversion early; what was written is kept

// The exit status of a failure of `kind`.
int ExitStatusOf(FailureKind kind);

// The kind of failure an exit status reports; nothing for a status that
// reports none (done, cut short, or one no engine gives).
std::optional<FailureKind> FailureOfExitStatus(int status);

// Both streams disabled, in the words both programs use.
inline constexpr char kBothStreamsDisabled[] = "both video and audio are disabled: there is nothing to convert";

}  // namespace contract
