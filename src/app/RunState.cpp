/*
 * Derives the run state from the shared ConversionState and from whether any of this program's
 * engine processes exists.
 */
#include "app/RunState.h"

#include "platform/Process.h"

namespace app {

bool IsEngineRunning() { return !platform::OwnEngineProcessIds().empty(); }

RunState GetRunState(const ConversionState& state) {
    if (state.runAlive) return RunState::Converting;
    if (!IsEngineRunning()) return RunState::Idle;
    return state.stopFlag == 0 ? RunState::Converting : RunState::Playing;
}

}  // namespace app
