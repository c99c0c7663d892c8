/*
 * Opens SDL's default audio device for packed signed 16-bit samples and tracks which source time
 * is being heard. Queue appends frames to SDL's queue and records the source time just past the
 * last queued sample. Clock subtracts the sound still queued, and one device buffer, from that
 * end. The device stays paused until the first frame is queued, and while SetPaused holds it.
 */
#include "AudioOutput.h"

#include "contract/EngineError.h"

#include <string_view>

extern "C" {
#include <libavutil/frame.h>
}

namespace kestrava::play {

std::unique_ptr<AudioOutput> AudioOutput::Open(int sampleRate, int channels) {
    try {
        // An EngineError becomes nullptr, so the caller falls back to the system clock.
        return std::make_unique<AudioOutput>(sampleRate, channels);
    } catch (const EngineError&) {
        return nullptr;   // no sound: the picture plays on the system clock
    }
}

namespace {

// The device starts paused; it runs once sound is queued.
SDL_AudioDeviceID OpenDevice(int sampleRate, int channels, SDL_AudioSpec& obtained) {
    const char* driver = SDL_GetCurrentAudioDriver();
    // SDL's dummy driver counts as no device.
    if (!driver || std::string_view(driver) == "dummy") throw EngineError("no audio device");
    SDL_AudioSpec wanted{};
    wanted.freq = sampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(channels);
    // One device buffer holds 1024 sample frames.
    wanted.samples = 1024;
    // No changes allowed: SDL converts to whatever the device takes.
    SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (id == 0) throw EngineError(std::string("cannot open the audio device: ") + SDL_GetError());
    return id;
}

}  // namespace

// Members start in declaration order: audio_ initialises SDL and OpenDevice fills obtained_ before
// deviceLatency_ reads it. At 48000 Hz stereo, this gives 192000 bytes per second and a latency of
// about 0.021 s.
AudioOutput::AudioOutput(int sampleRate, int channels)
    : device_(OpenDevice(sampleRate, channels, obtained_)),
      bytesPerSecond_(static_cast<double>(sampleRate) * channels * 2),
      deviceLatency_(static_cast<double>(obtained_.samples) / obtained_.freq) {}

void AudioOutput::Queue(const AVFrame& frame, double seconds) {
    // Assumes packed S16 in data[0], at 2 bytes per sample.
    int bytes = frame.nb_samples * frame.ch_layout.nb_channels * 2;
    SDL_QueueAudio(device_.Id(), frame.data[0], static_cast<Uint32>(bytes));
    // The device is started once, on the first frame, and only when not paused.
    bool first = !queuedEnd_;
    queuedEnd_ = seconds + bytes / bytesPerSecond_;
    if (first && !paused_) SDL_PauseAudioDevice(device_.Id(), 0);
}

double AudioOutput::Buffered() const { return SDL_GetQueuedAudioSize(device_.Id()) / bytesPerSecond_; }

std::optional<double> AudioOutput::Clock() const {
    if (!queuedEnd_) return std::nullopt;
    // For example, with queuedEnd 10.0, 0.3 s buffered and 0.021 s latency, the listener hears
    // 9.679.
    return *queuedEnd_ - Buffered() - deviceLatency_;
}

void AudioOutput::SetPaused(bool paused) {
    paused_ = paused;
    // A resume before any frame is queued keeps the device paused.
    SDL_PauseAudioDevice(device_.Id(), paused || !queuedEnd_ ? 1 : 0);
}

}  // namespace kestrava::play
