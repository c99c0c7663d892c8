// Ending a running engine through its control file, with a bound: an engine
// that does not obey is ended by signal.
#pragma once

#include <span>

#include "engine/EngineExchange.h"

namespace engine {

// Writes Stop into the vctrl.dat of every exchange every 10 ms until no
// engine of this converter runs; after 5 s the engines are ended (SIGTERM,
// then SIGKILL 2 s later) and this returns once they are gone, or after one
// more second. Stop is written at least once.
void StopEngineUntilGone(std::span<EngineExchange> exchanges);
inline void StopEngineUntilGone(EngineExchange& exchange) { StopEngineUntilGone({&exchange, 1}); }

}  // namespace engine
