// Runs a program of the test suite's choosing and captures what it printed.
#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

namespace testing_support {

struct RunResult {
    int exitCode = -1;   // -1 when it did not end normally
    std::string out;
    std::string err;
};

// argv[0] is looked up in PATH. `extraEnv` entries are added to (or replace
// entries of) this process's environment for the child only.
RunResult Run(const std::vector<std::string>& argv,
              const std::map<std::string, std::string>& extraEnv = {});

// Starts argv[0] (looked up in PATH) with `extraEnv` as for Run and the
// descriptor changes of `actions`, without waiting. The process id, or -1
// when it cannot start.
pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
            const posix_spawn_file_actions_t& actions);

}  // namespace testing_support
