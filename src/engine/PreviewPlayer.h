// The preview player: plays the selected Job's span with the engine drawing
// into the player window, pauses and resumes it through vctrl.dat, restarts
// it at the position slider's place and notices when it has ended. The
// window owns one player and routes its commands here.
//
// States: Idle (no engine), Playing (engine running, previewRunning),
// Paused (engine running, not previewRunning). Whether an engine runs is
// always asked of the process list, never remembered.
//
// Threads: user-interface thread only.
#pragma once

#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/PreviewHost.h"
#include "model/JobList.h"

namespace engine {

class PreviewPlayer {
public:
    // All four must outlive the player. The exchange is the window's own.
    PreviewPlayer(const model::JobList& jobs, EngineExchange& exchange, const engine::ConversionState& conversion,
                  PreviewHost& host);

    // The span to play and the clip flag, set by the profile panel when a Job
    // is shown or its clip changes.
    void SetPlaySpan(PlaySpan span) { span_ = span; }
    void SetPlayClipped(bool clipped) { playClipped_ = clipped; }
    PlaySpan Span() const { return span_; }

    // Play: starts the selected Job, or pauses or resumes the running
    // playback. Refused while a batch run is alive.
    void PlayOrPause();
    // Stop playing: only while playing or paused; ends the engine.
    void StopPlayback();
    // Play the Job above or below the selected one (the first and last rows
    // play themselves again), with that Job's own settings and span.
    void PlayPrevious();
    void PlayNext();
    // The position slider's thumb was released: restart at its position.
    void SeekTo();
    // The preview timer: once no engine runs, back to Idle.
    void Tick();
    // True when an engine runs that this player started.
    bool IsPlayerActive();
    // A press in the window's drag strip: shows the pause marker while paused.
    void PressInDragStrip();

    bool PreviewRunning() const { return previewRunning_; }

private:
    void PlayNeighbour(int step);
    void StartSelected();

    const model::JobList& jobs_;
    EngineExchange& exchange_;
    const engine::ConversionState& conversion_;
    PreviewHost& host_;

    PlaySpan span_;
    bool playClipped_ = false;
    bool previewRunning_ = false;
    bool playerStarted_ = false;
};

}  // namespace engine
