// Starting and waiting for child processes; the layer's own helper behind
// StartEngine, the power-off request and the opened addresses.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/Process.h"

namespace platform {

struct SpawnOptions {
    bool searchPath = false;      // argv[0] is looked up in PATH
    bool discardOutput = false;   // standard output goes to /dev/null
    int errorOutput = -1;         // when set, standard error goes to this descriptor
    // The child gets SIGTERM when the thread that started it ends (and so
    // when this process ends, however it ends). The calling thread must then
    // outlive the child: only a thread that waits for it, or the main thread.
    bool endWithStarter = false;
};

// Starts argv[0] with the given arguments in this process's environment and
// folder, with SIGTERM and SIGHUP unblocked and at their default action (a
// request to end must reach the child even while this thread holds those
// signals back for itself); other blocked signals stay blocked. Empty when
// it could not start (its program could not be run).
// Thread-safe: the child runs only async-signal-safe calls before its exec.
std::optional<pid_t> SpawnProcess(const std::vector<std::string>& argv, const SpawnOptions& options = {});

// Blocks until the child ends, through interrupted waits; fills how it ended.
void WaitForProcess(pid_t pid, ProcessOutcome& outcome);

}  // namespace platform
