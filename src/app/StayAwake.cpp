/*
 * Holds the system's sleep inhibitor while a conversion run or a preview playback is going on.
 * Both Follow overloads record their state under one mutex and then call Update. Update takes the
 * lock or gives it back only when the need differs from what is held.
 */
#include "app/StayAwake.h"

#include <variant>

namespace app {

StayAwake::~StayAwake() {
    if (held_) inhibitor_.Release();
}

void StayAwake::Follow(const engine::RunEvent& event) {
    const bool started = std::holds_alternative<engine::RunStarted>(event);
    if (!started && !std::holds_alternative<engine::RunEnded>(event)) return;
    std::lock_guard lock(mutex_);
    converting_ = started;
    Update();
}

void StayAwake::Follow(const engine::PreviewEvent& event) {
    bool playing = false;
    if (std::holds_alternative<engine::PlaybackStarted>(event) || std::holds_alternative<engine::PlaybackResumed>(event))
        playing = true;
    else if (!std::holds_alternative<engine::PlaybackPaused>(event) && !std::holds_alternative<engine::PlaybackEnded>(event))
        return;
    std::lock_guard lock(mutex_);
    playing_ = playing;
    Update();
}

void StayAwake::Update() {
    const bool wanted = converting_ || playing_;
    // The reason is chosen only when the lock is taken. A run that starts during playback
    // therefore keeps the playing reason.
    if (wanted == held_) return;
    if (wanted) {
        // Without a service that grants it there is no lock; the next start asks again.
        held_ = inhibitor_.Hold(converting_ ? kConvertingReason : kPlayingReason);
    } else {
        inhibitor_.Release();
        held_ = false;
    }
}

}  // namespace app
