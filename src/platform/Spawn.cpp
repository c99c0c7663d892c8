#include "platform/Spawn.h"

#include <fcntl.h>
#include <signal.h>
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
    // A request to end (SIGTERM, SIGHUP) must reach the child even while
    // this thread holds it back for itself; other blocked signals stay blocked.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    sigset_t mask;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &mask);
    ::sigdelset(&mask, SIGTERM);
    ::sigdelset(&mask, SIGHUP);
    ::posix_spawnattr_setsigmask(&attributes, &mask);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    pid_t pid = -1;
    const int result = searchPath
        ? ::posix_spawnp(&pid, pointers[0], &actions, &attributes, pointers.data(), environ)
        : ::posix_spawn(&pid, pointers[0], &actions, &attributes, pointers.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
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
