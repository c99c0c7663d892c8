// The sound side of playback: the platform's default audio device, fed by
// queueing interleaved signed 16-bit samples. It also tells which moment of
// the source is being heard, which makes it the master clock. Used by the
// playback thread only (SDL's own thread drains the queue).
#pragma once

#include "SdlHandles.h"

#include <memory>
#include <optional>

struct AVFrame;

namespace kestrava::play {

class AudioOutput {
public:
    // None when there is no usable audio device (the dummy driver, or the
    // device cannot be opened): playback then runs on the system clock.
    static std::unique_ptr<AudioOutput> Open(int sampleRate, int channels);
    AudioOutput(int sampleRate, int channels);   // use Open

    // Queues a frame of packed S16 samples whose first sample plays at
    // `seconds` of the source, and starts the device if it waits.
    void Queue(const AVFrame& frame, double seconds);
    // Seconds of sound queued and not yet heard.
    double Buffered() const;
    // The source time being heard; none before the first frame.
    std::optional<double> Clock() const;
    void SetPaused(bool paused);

private:
    SdlSubsystems audio_{SDL_INIT_AUDIO, "audio output"};
    SDL_AudioSpec obtained_{};
    AudioDevice device_;
    double bytesPerSecond_;
    double deviceLatency_;             // one device buffer
    std::optional<double> queuedEnd_;  // source time just after the last queued sample
    bool paused_ = false;
};

}  // namespace kestrava::play
