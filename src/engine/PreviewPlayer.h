// The preview player: plays a Job's span with the engine drawing into the
// player window, pauses and resumes it through vctrl.dat, restarts it at a
// chosen position and, on a clock of its own, follows the position the
// engine plays (PlaybackPosition, read from vprog.dat) and notices when it
// has ended. It publishes what happens as PreviewEvents.
//
// States: Idle (no engine), Playing (engine running, previewRunning),
// Paused (engine running, not previewRunning). Whether an engine runs is
// always asked of the process list, never remembered.
//
// Threads: the commands are called on the user-interface thread; the clock
// runs on its own thread while an engine plays; of the exchange it only
// reads vprog.dat, which no command touches while an engine plays.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/EventChannel.h"
#include "engine/PreviewCommand.h"
#include "engine/PreviewEvents.h"
#include "model/JobList.h"

namespace engine {

// How often the clock reads the position and looks for the end of playback.
inline constexpr std::chrono::milliseconds kPreviewTimerPeriod{41};

// Where the position slider was released, with its maximum and the clip
// marked on the range slider, in seconds.
struct SeekRequest {
    double position = 0.0;
    double maximum = 0.0;
    double clipLow = 0.0;
    double clipHigh = 0.0;
};

class PreviewPlayer {
public:
    // All three must outlive the player. The exchange is the window's own.
    PreviewPlayer(const model::JobList& jobs, EngineExchange& exchange, const engine::ConversionState& conversion);
    // Stops the clock; an engine still playing is left to the caller.
    ~PreviewPlayer();
    PreviewPlayer(const PreviewPlayer&) = delete;
    PreviewPlayer& operator=(const PreviewPlayer&) = delete;

    // Before the first command.
    void Subscribe(EventChannel<PreviewEvent>::Listener listener) { events_.Subscribe(std::move(listener)); }

    // The span to play and the clip flag, set by the profile panel when a Job
    // is shown or its clip changes.
    void SetPlaySpan(PlaySpan span) { span_ = span; }
    void SetPlayClipped(bool clipped) { playClipped_ = clipped; }
    PlaySpan Span() const { return span_; }

    // The commands return what to tell the user when they refuse, else nothing.
    //
    // Play: starts the Job of `row` in `window`, or pauses or resumes the
    // running playback. Refused while a batch run is alive.
    std::optional<std::string> PlayOrPause(int row, const PlayerWindowFacts& window);
    // Stop playing: only while playing or paused; ends the engine.
    void StopPlayback();
    // Play the Job above or below `row` (the first and last rows play
    // themselves again): stops what plays and returns that Job's row, whose
    // settings (and so its span) the front end shows before it plays it.
    std::optional<int> NeighbourToPlay(int step, int row, std::string& refusal);
    // The position slider's thumb was released: restart the Job of `row` at
    // the released position (inside the clip when a clip is played).
    void SeekTo(int row, const SeekRequest& seek, const PlayerWindowFacts& window);
    // True when an engine runs that this player started and it is paused.
    bool IsPausedPlayback();

    bool PreviewRunning() const { return previewRunning_; }

private:
    std::optional<std::string> StartRow(int row, const PlayerWindowFacts& window);
    bool IsPlayerActive();
    void StartClock();
    void StopClock();
    void Clock();

    const model::JobList& jobs_;
    EngineExchange& exchange_;
    const engine::ConversionState& conversion_;
    EventChannel<PreviewEvent> events_;

    PlaySpan span_;
    bool playClipped_ = false;
    // Shared with the clock, which ends playback when the engine has gone.
    std::atomic<bool> previewRunning_{false};
    std::atomic<bool> playerStarted_{false};

    std::mutex clockMutex_;
    std::condition_variable clockWake_;
    bool clockStopping_ = false;
    std::thread clock_;
};

}  // namespace engine
