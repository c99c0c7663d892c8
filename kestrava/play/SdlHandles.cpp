/*
 * Starts the requested SDL subsystems, throwing EngineError with SDL's reason on failure.
 */
#include "SdlHandles.h"

#include "contract/EngineError.h"

#include <string>

namespace kestrava::play {

SdlSubsystems::SdlSubsystems(Uint32 flags, const char* what) : flags_(flags) {
    if (SDL_InitSubSystem(flags) != 0) throw EngineError(std::string("cannot start the ") + what + ": " + SDL_GetError());
}

}  // namespace kestrava::play
