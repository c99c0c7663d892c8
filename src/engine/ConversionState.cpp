/*
 * Derives the run state from the shared flags and whether this converter's own engine processes
 * exist.
 */
#include "engine/ConversionState.h"

#include "platform/Process.h"

namespace engine {

bool IsEngineRunning() { return !platform::OwnEngineProcessIds().empty(); }

model::RunState GetRunState(const ConversionState& state) {
    using model::RunState;
    if (state.runAlive) return RunState::Converting;
    if (!IsEngineRunning()) return RunState::Idle;
    // With no run alive, a running engine means Playing.
    return state.stopFlag == 0 ? RunState::Converting : RunState::Playing;
}

}  // namespace engine
