/*
 * Starts child programs with posix_spawnp and an environment merged from this process's own and
 * the caller's extras. Run sends stdin from /dev/null, collects stdout and stderr through two
 * pipes until both close, then waits and records the exit code. Spawn only starts the program and
 * leaves waiting to the caller.
 */
#include "Subprocess.h"

#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testing_support {
namespace {

// Later entries replace earlier ones of the same name, so extra overrides the inherited value. The
// result is sorted by name, and entries without '=' are dropped.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& extra) {
    std::map<std::string, std::string> merged;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        auto eq = entry.find('=');
        if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [key, value] : extra) merged[key] = value;
    std::vector<std::string> out;
    for (const auto& [key, value] : merged) out.push_back(key + "=" + value);
    return out;
}

// The pointers point into texts, so texts must stay alive and unresized while the array is in use.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> out;
    for (auto& t : texts) out.push_back(t.data());
    out.push_back(nullptr);
    return out;
}

}  // namespace

pid_t Spawn(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
            const posix_spawn_file_actions_t& actions) {
    // Copies are needed because posix_spawnp takes non-const char pointers.
    std::vector<std::string> args = argv;
    std::vector<std::string> env = MergedEnvironment(extraEnv);
    auto argp = Pointers(args);
    auto envp = Pointers(env);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) return -1;
    return pid;
}

RunResult Run(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv) {
    int outPipe[2], errPipe[2];
    // O_CLOEXEC keeps the pipe ends out of the child except for the copies dup2 places on
    // descriptors 1 and 2.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);

    const pid_t pid = Spawn(argv, extraEnv, actions);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes its write ends; otherwise the reads would never see end of file after the
    // child exits.
    close(outPipe[1]);
    close(errPipe[1]);

    RunResult result;
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        // exitCode stays -1 and err holds the message, so callers treat this like a failed run.
        result.err = "cannot start " + argv.at(0);
        return result;
    }

    // Polling both pipes keeps a child that fills one pipe from blocking while the other one is
    // being read.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    int open = 2;
    char buffer[4096];
    while (open > 0) {
        // A poll error leaves the loop with the pipes still open and output possibly incomplete.
        if (poll(fds, 2, -1) < 0) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal leaves exitCode at -1.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    return result;
}

}  // namespace testing_support
