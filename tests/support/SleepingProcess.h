// A real process whose executable is a given path: a copy of the system's
// `sleep` program placed there, started for a minute, and ended (SIGKILL) and
// reaped when the object goes. Process walks see it under exactly that path.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

class SleepingProcess {
public:
    explicit SleepingProcess(const std::filesystem::path& executable);
    // As the converter starts its engines: "-currentfolder FOLDER" on its
    // command line (a copy of the system's shell waiting in a loop).
    SleepingProcess(const std::filesystem::path& executable, const std::string& currentFolder);
    ~SleepingProcess();
    SleepingProcess(const SleepingProcess&) = delete;
    SleepingProcess& operator=(const SleepingProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // True once the process has ended (it is reaped then).
    bool Ended();

private:
    void Start(const std::filesystem::path& copyOf, const std::filesystem::path& executable,
               std::vector<std::string> arguments);

    pid_t pid_ = -1;
};

}  // namespace testing_support
