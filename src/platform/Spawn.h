// Starting and waiting for child processes; the layer's own helper behind
// StartEngine and the power-off request.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace platform {

// Starts argv[0] (looked up in PATH when searchPath) with the given arguments
// in this process's environment and folder; with discardOutput its standard
// output goes to /dev/null; with an errorOutput descriptor its standard error
// goes there. Empty when it could not start.
std::optional<pid_t> SpawnProcess(const std::vector<std::string>& argv, bool searchPath,
                                  bool discardOutput = false, int errorOutput = -1);

// Blocks until the child ends, through interrupted waits; fills how it ended.
void WaitForProcess(pid_t pid, ProcessOutcome& outcome);

}  // namespace platform
