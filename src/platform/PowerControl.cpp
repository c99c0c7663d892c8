/*
 * Requests power-off by running systemctl from PATH and waiting for it; only a normal exit with
 * status 0 counts as success.
 */
#include "platform/PowerControl.h"

#include "platform/Spawn.h"

namespace platform {

bool SystemPowerControl::PowerOff() {
    auto pid = SpawnProcess({"systemctl", "poweroff"}, {.searchPath = true});
    if (!pid) return false;
    ProcessOutcome outcome;
    WaitForProcess(*pid, outcome);
    return outcome.exited && outcome.exitStatus == 0;
}

}  // namespace platform
