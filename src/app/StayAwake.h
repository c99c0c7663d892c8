// Keeps the computer from suspending or idling while the session works: the
// inhibitor lock is held from a run's start, or a preview's, until both are
// over, whether the run completed, failed or was stopped.
//
// Threads: any; the calls are taken one at a time. A call may block while
// the inhibitor asks the system (see SleepInhibitor).
#pragma once

#include <mutex>

#include "engine/PreviewEvents.h"
#include "engine/RunEvents.h"
#include "platform/SleepInhibitor.h"

namespace app {

inline constexpr char kConvertingReason[] = "Converting videos";
inline constexpr char kPlayingReason[] = "Playing a video";

class StayAwake {
public:
    explicit StayAwake(platform::SleepInhibitor& inhibitor) : inhibitor_(inhibitor) {}
    ~StayAwake();
    StayAwake(const StayAwake&) = delete;
    StayAwake& operator=(const StayAwake&) = delete;

    void Follow(const engine::RunEvent& event);
    void Follow(const engine::PreviewEvent& event);

private:
    // Takes or gives back the lock after `converting_` or `playing_` changed.
    void Update();

    platform::SleepInhibitor& inhibitor_;
    std::mutex mutex_;
    bool converting_ = false;
    bool playing_ = false;
    bool held_ = false;
};

}  // namespace app
