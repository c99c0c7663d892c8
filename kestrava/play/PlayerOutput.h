// The play mode's Output: pictures into a window, sound to the default audio
// device, both paced by the playback clock (the sound when there is a device,
// the system clock otherwise). Frames arrive ahead of time from the pipeline;
// Write blocks until they are due (pictures) or until the sound queue has
// room, and drops pictures that come too late. Pause holds picture and
// sound; Stop makes every wait return at once. The pipeline's output
// thread only.
#pragma once

#include "AudioOutput.h"
#include "ControlMonitor.h"
#include "Output.h"
#include "PlaybackClock.h"
#include "VideoWindow.h"

#include <deque>
#include <memory>
#include <optional>

namespace kestrava::play {

class PlayerOutput final : public Output {
public:
    // `windowId`: the X11 window to draw into; none opens a window of our own.
    PlayerOutput(std::optional<unsigned long> windowId, ControlMonitor& control);

    bool WantsVideo() const override { return true; }
    bool WantsAudio() const override { return true; }
    void Open(StreamPlan& plan) override;
    void Write(MediaKind kind, AVFrame& frame) override;
    void Finish() override;
    // Once playback has ended (Stop, or our own window closed).
    bool Full() const override { return stopped_; }
    exchange::EngineCommand WaitWhilePaused(ControlMonitor& control) override;

private:
    // Holds picture and sound, keeping the window alive, until the command
    // is Run or Stop; closing our own window counts as Stop.
    exchange::EngineCommand HoldWhilePaused();
    void SetPaused(bool paused);
    // One turn of waiting: follows the control file, keeps the window alive,
    // shows the picture that is due. Returns false once playback must end.
    bool Step();
    void ShowDuePicture();
    double Now();

    std::optional<unsigned long> windowId_;
    ControlMonitor& control_;
    std::unique_ptr<VideoWindow> window_;
    std::unique_ptr<AudioOutput> audio_;
    PlaybackClock clock_;
    bool clockStarted_ = false;
    AVRational videoTimeBase_{1, 1};
    AVRational audioTimeBase_{1, 1};
    std::deque<Frame> pictures_;   // written, not yet shown
    double frameDuration_ = 0.0;
    double lastShown_ = 0.0;       // clock reading when a picture was last shown
    bool stopped_ = false;
};

}  // namespace kestrava::play
