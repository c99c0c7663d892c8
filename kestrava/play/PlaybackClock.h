// The time of the source that playback has reached. It runs on the system
// clock from an anchor; while sound plays, the audio output re-anchors it
// every turn, so sound is the master and the picture follows it.
#pragma once

#include <chrono>

namespace kestrava::play {

class PlaybackClock {
public:
    // The clock reads `seconds` now and runs on from there (unless paused).
    void Set(double seconds);
    double Now() const;
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

private:
    using Steady = std::chrono::steady_clock;
    double anchor_ = 0.0;
    Steady::time_point anchorTime_ = Steady::now();
    bool paused_ = false;
};

}  // namespace kestrava::play
