// What the preview player tells its front end: playback started, paused or
// resumed, moved, and ended.
//
// Threads: published on the user-interface thread by the player's commands,
// and on the player's clock thread when it notices that playback has ended
// (EventChannel.h). A listener must not call the player back.
#pragma once

#include <variant>

namespace engine {

// An engine now plays the Job of `row` (0-based).
struct PlaybackStarted {
    int row;
};

struct PlaybackPaused {};
struct PlaybackResumed {};

// Playback (re)starts at `seconds` from the start of the source: where the
// position slider stands.
struct PlaybackPosition {
    double seconds;
};

// No engine plays any more: stopped, or it reached the end of its span.
struct PlaybackEnded {};

using PreviewEvent = std::variant<PlaybackStarted, PlaybackPaused, PlaybackResumed, PlaybackPosition, PlaybackEnded>;

}  // namespace engine
