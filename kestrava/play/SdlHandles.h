// Owning handles for the SDL objects of playback, and the library's
// initialisation as an object.
#pragma once

#include <SDL.h>

#include "OwnedHandle.h"

namespace kestrava::play {

using WindowPtr = Owned<SDL_Window, SDL_DestroyWindow>;
using RendererPtr = Owned<SDL_Renderer, SDL_DestroyRenderer>;
using TexturePtr = Owned<SDL_Texture, SDL_DestroyTexture>;

// SDL_Init for the given subsystems; SDL_QuitSubSystem when the object goes.
// Throws EngineError when SDL cannot start them.
class SdlSubsystems {
public:
    explicit SdlSubsystems(Uint32 flags, const char* what);
    ~SdlSubsystems() { SDL_QuitSubSystem(flags_); }
    SdlSubsystems(const SdlSubsystems&) = delete;
    SdlSubsystems& operator=(const SdlSubsystems&) = delete;

private:
    Uint32 flags_;
};

// An opened audio device, closed when the object goes.
class AudioDevice {
public:
    explicit AudioDevice(SDL_AudioDeviceID id) : id_(id) {}
    ~AudioDevice() { if (id_ != 0) SDL_CloseAudioDevice(id_); }
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    SDL_AudioDeviceID Id() const { return id_; }

private:
    SDL_AudioDeviceID id_ = 0;
};

}  // namespace kestrava::play
