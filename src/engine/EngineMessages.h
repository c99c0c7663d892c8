// The engine's failures in words a user understands: the reason shown
// beside a failed Job.
#pragma once

#include <string>

#include "contract/EngineStatus.h"

namespace engine {

// kind is what the engine's exit status reported; engineLine the last line
// it wrote to standard error (it may be empty); mp3 whether the Job makes an
// MP3. Known kinds get the text of a table; any other failure is given as
// the engine wrote it, without the engine's name in front.
std::string FailureReason(contract::FailureKind kind, const std::string& engineLine, bool mp3);

}  // namespace engine
