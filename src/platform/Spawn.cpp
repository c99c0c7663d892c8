#include "platform/Spawn.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cerrno>

extern char** environ;

namespace platform {

std::optional<pid_t> SpawnProcess(const std::vector<std::string>& argv, bool searchPath, bool discardOutput,
                                  int errorOutput) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    std::vector<char*> pointers;
    pointers.reserve(argv.size() + 1);
    for (const auto& argument : argv) pointers.push_back(const_cast<char*>(argument.c_str()));
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (discardOutput) ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (errorOutput >= 0) ::posix_spawn_file_actions_adddup2(&actions, errorOutput, STDERR_FILENO);
    pid_t pid = -1;
    const int result = searchPath
        ? ::posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ)
        : ::posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (result != 0) return std::nullopt;
    return pid;
}

void WaitForProcess(pid_t pid, ProcessOutcome& outcome) {
    int status = 0;
    pid_t ended;
    do {
        ended = ::waitpid(pid, &status, 0);
    } while (ended < 0 && errno == EINTR);
    outcome.exited = ended == pid && WIFEXITED(status);
    outcome.exitStatus = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.signal = ended == pid && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace platform
