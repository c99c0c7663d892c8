// A program of the test's own started without waiting for it. The object
// ends the process (SIGKILL) and reaps it when it goes, if it still runs.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testing_support {

class BackgroundProcess {
public:
    // argv[0] is looked up in PATH; `extraEnv` as for Run. Standard input,
    // output and error are /dev/null. `passFd`, when not -1, is handed to the
    // child as descriptor 3.
    BackgroundProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv = {},
                      int passFd = -1);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // The exit code once the process has ended (-1 when it did not end
    // normally), or none when it still runs after `timeout`.
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    bool Running();
    // Sends `signal` to the process while it runs.
    void Signal(int signal);

private:
    pid_t pid_ = -1;
    std::optional<int> exitCode_;
};

}  // namespace testing_support
