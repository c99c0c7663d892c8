#include "PlaybackClock.h"

namespace kestrava::play {

void PlaybackClock::Set(double seconds) {
    anchor_ = seconds;
    anchorTime_ = Steady::now();
}

double PlaybackClock::Now() const {
    if (paused_) return anchor_;
    return anchor_ + std::chrono::duration<double>(Steady::now() - anchorTime_).count();
}

void PlaybackClock::SetPaused(bool paused) {
    if (paused == paused_) return;
    Set(Now());   // freezes the reading, or restarts the run from it
    paused_ = paused;
}

}  // namespace kestrava::play
