#include "app/RunState.h"

#include "platform/Paths.h"
#include "platform/ProcessEnumerator.h"

namespace app {

bool IsEngineRunning() { return platform::IsProcessRunning(platform::EnginePath()); }

RunState GetRunState(const ConversionState& state) {
    if (state.runAlive) return RunState::Converting;
    if (!IsEngineRunning()) return RunState::Idle;
    return state.stopFlag == 0 ? RunState::Converting : RunState::Playing;
}

}  // namespace app
