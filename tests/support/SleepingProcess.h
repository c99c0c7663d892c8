// A real process whose executable is a given path: a copy of the system's
// `sleep` program placed there, started for a minute, and ended (SIGKILL) and
// reaped when the object goes. Process walks see it under exactly that path.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace testing_support {

class SleepingProcess {
public:
    explicit SleepingProcess(const std::filesystem::path& executable);
    ~SleepingProcess();
    SleepingProcess(const SleepingProcess&) = delete;
    SleepingProcess& operator=(const SleepingProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // True once the process has ended (it is reaped then).
    bool Ended();

private:
    pid_t pid_ = -1;
};

}  // namespace testing_support
