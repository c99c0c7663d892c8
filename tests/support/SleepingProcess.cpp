#include "SleepingProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>

extern char** environ;

namespace testing_support {

SleepingProcess::SleepingProcess(const std::filesystem::path& executable) {
    namespace fs = std::filesystem;
    fs::create_directories(executable.parent_path());
    fs::copy_file("/bin/sleep", executable, fs::copy_options::overwrite_existing);
    fs::permissions(executable, fs::perms::owner_all, fs::perm_options::add);
    std::string program = executable.string();
    std::string seconds = "60";
    char* argv[] = {program.data(), seconds.data(), nullptr};
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + program);
}

SleepingProcess::~SleepingProcess() {
    if (Ended()) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool SleepingProcess::Ended() {
    if (pid_ < 0) return true;
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
    return pid_ < 0;
}

}  // namespace testing_support
