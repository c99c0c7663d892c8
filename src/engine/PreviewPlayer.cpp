/*
 * Drives preview playback from the run state read from the conversion state, from the exchange's
 * run and pause commands, and from an engine process started with the built preview command.
 * PlayOrPause chooses by that run state: it refuses during a conversion, toggles pause while
 * playing and starts the row when idle; SeekTo and NeighbourToPlay stop what plays first. A clock
 * thread polls every kPreviewTimerPeriod, publishes position changes and, once the engine has
 * gone, clears previewRunning_, publishes PlaybackEnded and ends itself. clockMutex_ guards
 * clockStopping_ and the clock's wait.
 */
#include "engine/PreviewPlayer.h"

#include <algorithm>

#include "engine/EngineStop.h"
#include "engine/PreviewTexts.h"
#include "platform/FileOps.h"
#include "platform/Paths.h"
#include "platform/Process.h"

namespace engine {
namespace {

using model::RunState;

}  // namespace

PreviewPlayer::PreviewPlayer(const model::JobList& jobs, EngineExchange& exchange,
                             const engine::ConversionState& conversion)
    : jobs_(jobs), exchange_(exchange), conversion_(conversion) {}

PreviewPlayer::~PreviewPlayer() { StopClock(); }

std::optional<std::string> PreviewPlayer::PlayOrPause(int row, const PlayerWindowFacts& window) {
    switch (engine::GetRunState(conversion_)) {
    case RunState::Converting:
        // Also between two engine runs of a batch: the run counts as
        // converting for its whole length.
        return texts::kStopConvertingFirst;
    case RunState::Playing:
        // Restarts the clock if it has ended, so a resumed playback is watched again.
        StartClock();
        // previewRunning_ holds the current state, so a running preview is paused and a paused one
        // resumed; the flag flips only after the command is sent.
        if (previewRunning_) exchange_.SendPause();
        else exchange_.SendRun();
        previewRunning_ = !previewRunning_;
        if (previewRunning_) events_.Publish(PlaybackResumed{});
        else events_.Publish(PlaybackPaused{});
        return std::nullopt;
    case RunState::Idle:
        return StartRow(row, window);
    }
    return std::nullopt;
}

std::optional<std::string> PreviewPlayer::StartRow(int row, const PlayerWindowFacts& window) {
    // An invalid row, such as -1 for no selection, returns the message before anything is bound,
    // sent or started.
    if (!jobs_.IsValidIndex(row)) return texts::kSelectVideoFirst;
    // The command names exchange_.Folder(), so the exchange must be bound before the command is
    // built.
    exchange_.Bind(platform::ExchangeFolder());
    exchange_.SendRun();
    const std::string command =
        BuildPreviewCommand(jobs_.At(row), window, span_, platform::EnginePath(), exchange_.Folder());
    // A failed start returns no text to show, changes no flag and publishes no event.
    if (!platform::StartEngine(command, false)) return std::nullopt;
    playerStarted_ = true;
    // A fresh engine always plays, whatever an unnoticed earlier end left
    // behind.
    previewRunning_ = true;
    events_.Publish(PlaybackStarted{row});
    StartClock();
    return std::nullopt;
}

// The clock is stopped and joined before the engine is ended, so it cannot publish its own
// PlaybackEnded; this method publishes it once.
void PreviewPlayer::StopPlayback() {
    if (engine::GetRunState(conversion_) != RunState::Playing) return;
    StopClock();
    previewRunning_ = false;
    StopEngineUntilGone(exchange_);
    playerStarted_ = false;
    events_.Publish(PlaybackEnded{});
}

std::optional<int> PreviewPlayer::NeighbourToPlay(int step, int row, std::string& refusal) {
    switch (engine::GetRunState(conversion_)) {
    case RunState::Converting: refusal = texts::kStopConverting; return std::nullopt;
    case RunState::Playing: StopPlayback(); break;
    case RunState::Idle: break;
    }
    if (!jobs_.IsValidIndex(row)) {
        refusal = texts::kSelectVideoFirst;
        return std::nullopt;
    }
    // Clamped to the list: from row 0 a step of -1 gives row 0 again, and from the last row +1
    // gives the last row.
    return std::clamp(row + step, 0, jobs_.Count() - 1);
}

void PreviewPlayer::SeekTo(int row, const SeekRequest& seek, const PlayerWindowFacts& window) {
    if (engine::GetRunState(conversion_) == RunState::Converting || !jobs_.IsValidIndex(row)) return;
    StopPlayback();
    // Deletes vprog.dat so that a position the old engine wrote is not read as the new engine's.
    platform::DeleteFileUntilGone(platform::ExchangeFolder() + exchange::kProgressFileName);

    // Clip 30 to 60 s: a release at 45 plays 45 to 60, one at 70 plays 30 to 60; without a clip, a
    // release at 45 with a maximum of 120 plays 45 to 120.
    if (playClipped_) {
        const bool inside = seek.clipLow <= seek.position && seek.position <= seek.clipHigh;
        span_ = {inside ? seek.position : seek.clipLow, seek.clipHigh};
    } else {
        span_ = {seek.position, seek.maximum};
    }
    events_.Publish(PlaybackPosition{span_.start});
    // With the engine stopped, this starts the row with the new span_; any refusal text is
    // dropped.
    PlayOrPause(row, window);
}

bool PreviewPlayer::IsPausedPlayback() { return IsPlayerActive() && !previewRunning_; }

// Asks the process list on every call; when no engine runs, playerStarted_ is cleared as well.
bool PreviewPlayer::IsPlayerActive() {
    if (!engine::IsEngineRunning()) {
        playerStarted_ = false;
        return false;
    }
    return playerStarted_;
}

void PreviewPlayer::StartClock() {
    std::unique_lock lock(clockMutex_);
    // A joinable clock that is not stopping is still watching. One that set clockStopping_ itself
    // has returned and must be joined, because assigning over a joinable std::thread terminates
    // the program.
    if (clock_.joinable() && !clockStopping_) return;   // still watching
    // Unlocked because StopClock takes the same mutex.
    lock.unlock();
    StopClock();   // reaps a clock that has ended by itself
    lock.lock();
    clockStopping_ = false;
    clock_ = std::thread(&PreviewPlayer::Clock, this);
}

void PreviewPlayer::StopClock() {
    {
        std::lock_guard lock(clockMutex_);
        clockStopping_ = true;
    }
    clockWake_.notify_all();
    if (clock_.joinable()) clock_.join();
}

void PreviewPlayer::Clock() {
    std::unique_lock lock(clockMutex_);
    double shown = exchange::kNoProgress;
    // The predicate returns true only once clockStopping_ is set, so each timeout runs one poll;
    // the mutex is held during the poll and released while waiting.
    while (!clockWake_.wait_for(lock, kPreviewTimerPeriod, [this] { return clockStopping_; })) {
        if (engine::IsEngineRunning()) {
            // The engine writes the position it plays into vprog.dat.
            const double position = previewRunning_ ? exchange_.ReadProgress() : exchange::kNoProgress;
            // A paused player uses kNoProgress instead of reading the file; negative or unchanged
            // positions publish nothing.
            if (position < 0.0 || position == shown) continue;
            shown = position;
            // Publishes without the lock, so StopClock is not kept waiting on the mutex while
            // listeners run.
            lock.unlock();
            events_.Publish(PlaybackPosition{position});
            lock.lock();
            continue;
        }
        // Marks itself as stopping, so the next StartClock joins this thread and then starts a new
        // one.
        clockStopping_ = true;   // this clock has done its work
        lock.unlock();
        previewRunning_ = false;
        events_.Publish(PlaybackEnded{});
        return;
    }
}

}  // namespace engine
