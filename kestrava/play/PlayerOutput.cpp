/*
 * Paces decoded frames for playback. Pictures wait in a queue until the clock reaches them, and
 * sound is queued to the audio device while its lead stays under a limit. Every wait is made of
 * Step turns that follow the control file, pump window events and show the due picture. The first
 * frame written anchors the clock; while sound is buffered and not paused, each turn re-sets the
 * clock from the audio output. Pause freezes clock and device until the command changes. Stop, or
 * closing its own window, sets stopped_, after which the waits end at once.
 */
#include "PlayerOutput.h"

#include "contract/EngineError.h"

#include <chrono>
#include <thread>

namespace kestrava::play {
namespace {

using namespace std::chrono_literals;

constexpr double kSoundAhead = 0.3;          // seconds of sound queued before the ear
constexpr std::size_t kPicturesAhead = 16;   // pictures held while the sound catches up
constexpr double kLongestWithoutPicture = 0.25;   // a late picture is shown anyway after this
// Sleep per Step turn while playing; kPausedTurn is the slower poll while paused.
constexpr auto kTurn = 4ms;
constexpr auto kPausedTurn = 20ms;

// For example, pts 3600 in a 1/90000 time base is 0.04 s.
double Seconds(const AVFrame& frame, AVRational timeBase) { return frame.pts * av_q2d(timeBase); }

}  // namespace

PlayerOutput::PlayerOutput(std::optional<unsigned long> windowId, ControlMonitor& control)
    : windowId_(windowId), control_(control) {}

// Asks the pipeline for YUV420P pictures, matching the window's IYUV texture, and for S16 sound,
// matching what the audio queue takes. audio_ stays null when no device opens.
void PlayerOutput::Open(StreamPlan& plan) {
    if (plan.video) {
        plan.video->pixelFormat = AV_PIX_FMT_YUV420P;
        videoTimeBase_ = plan.video->TimeBase();
        frameDuration_ = av_q2d(videoTimeBase_);
        window_ = std::make_unique<VideoWindow>(windowId_, plan.video->width, plan.video->height);
    }
    if (plan.audio) {
        plan.audio->sampleFormat = AV_SAMPLE_FMT_S16;
        plan.audio->frameSize = 0;
        audioTimeBase_ = plan.audio->TimeBase();
        audio_ = AudioOutput::Open(plan.audio->sampleRate, plan.audio->channels);
    }
}

void PlayerOutput::Write(MediaKind kind, AVFrame& frame) {
    if (stopped_) return;
    const double seconds = Seconds(frame, kind == MediaKind::Video ? videoTimeBase_ : audioTimeBase_);
    // Whichever kind of frame arrives first anchors the clock and lastShown_.
    if (!clockStarted_) {
        clock_.Set(seconds);
        clockStarted_ = true;
        lastShown_ = seconds;
    }
    if (kind == MediaKind::Video) {
        // The clone is a reference held in the queue until the picture is shown or dropped.
        Frame picture(av_frame_clone(&frame));
        if (!picture) Fail("out of memory");
        pictures_.push_back(std::move(picture));
        // Without sound each picture waits for its moment here; with sound a
        // few may wait in line while the sound queue fills.
        const std::size_t held = audio_ ? kPicturesAhead : 0;
        // Without sound, turns continue until this picture leaves the queue. With sound, up to
        // kPicturesAhead may wait. A false Step ends the wait either way.
        while (pictures_.size() > held && Step()) {}
    } else if (audio_) {
        // Waits until no more than kSoundAhead seconds are queued. A frame arriving during or
        // after a stop is not queued.
        while (audio_->Buffered() > kSoundAhead && Step()) {}
        if (!stopped_) audio_->Queue(frame, seconds);
    }
}

void PlayerOutput::Finish() {
    // Drains the pictures first, then waits until all queued sound has left the queue.
    while (!pictures_.empty() && Step()) {}
    while (audio_ && audio_->Buffered() > 0 && Step()) {}
}

// Uses the stored control_, not the argument.
exchange::EngineCommand PlayerOutput::WaitWhilePaused(ControlMonitor&) { return HoldWhilePaused(); }

exchange::EngineCommand PlayerOutput::HoldWhilePaused() {
    SetPaused(true);
    exchange::EngineCommand command;
    while ((command = control_.Command()) == exchange::Pause) {
        if (window_ && !window_->Pump()) {
            stopped_ = true;
            command = exchange::Stop;
            break;
        }
        std::this_thread::sleep_for(kPausedTurn);
    }
    SetPaused(false);
    return command;
}

void PlayerOutput::SetPaused(bool paused) {
    clock_.SetPaused(paused);
    if (audio_) audio_->SetPaused(paused);
}

double PlayerOutput::Now() {
    // Re-anchors only while sound is queued; once it drains, the clock runs on system time from
    // the last anchor.
    if (audio_ && !clock_.Paused() && audio_->Buffered() > 0)
        if (std::optional<double> heard = audio_->Clock()) clock_.Set(*heard);
    return clock_.Now();
}

bool PlayerOutput::Step() {
    if (stopped_) return false;
    exchange::EngineCommand command = control_.Command();
    // A pause is held inside the turn, and the command that ends it is checked for Stop below.
    if (command == exchange::Pause) command = HoldWhilePaused();
    if (command == exchange::Stop || (window_ && !window_->Pump())) {
        stopped_ = true;
        return false;
    }
    ShowDuePicture();
    std::this_thread::sleep_for(kTurn);
    return true;
}

void PlayerOutput::ShowDuePicture() {
    const double now = Now();
    while (!pictures_.empty()) {
        const double at = Seconds(*pictures_.front(), videoTimeBase_);
        if (at > now) return;
        // Late: its moment has passed while a later picture is due, or its
        // whole slot has passed. Dropped, unless the window would freeze.
        const bool nextDue = pictures_.size() > 1 && Seconds(*pictures_[1], videoTimeBase_) <= now;
        const bool late = nextDue || at + frameDuration_ <= now;
        // For example, at now 5.00, a late picture is dropped if the last one was shown at 4.80
        // (0.20 s gap), but shown if it was at 4.70.
        if (late && now - lastShown_ < kLongestWithoutPicture) {
            pictures_.pop_front();
            continue;
        }
        window_->Show(*pictures_.front());
        lastShown_ = now;
        pictures_.pop_front();
        return;
    }
}

}  // namespace kestrava::play
