// Ending a running engine through its control file, with a bound: an engine
// that does not obey is ended by signal.
#pragma once

#include "engine/EngineExchange.h"

namespace engine {

// Writes Stop into vctrl.dat every 10 ms until no engine runs; after 5 s the
// engine is ended (SIGTERM, then SIGKILL 2 s later) and this returns once it
// is gone, or after one more second. Stop is written at least once.
void StopEngineUntilGone(EngineExchange& exchange);

}  // namespace engine
