/*
 * Starts a child process without blocking and tracks it by its pid until it is reaped. Wait polls
 * waitpid without blocking every 5 ms until the process ends or the timeout passes, and keeps the
 * exit code, so a later Wait or Running answers from it instead of reaping again. Running is a
 * Wait with no timeout, and Signal and the destructor act only while it says true; the destructor
 * kills and then reaps, so no ended child is left unreaped by it.
 */
#include "BackgroundProcess.h"

#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>

#include "Subprocess.h"

namespace testing_support {

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv,
                                     const std::map<std::string, std::string>& extraEnv, int passFd) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // All three standard descriptors open /dev/null in the child, so its output never mixes with
    // the test's.
    for (int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
    // Duplicating a descriptor onto itself keeps it open across exec.
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
    // The file actions only affect the child; they are released right after the spawn.
    pid_ = Spawn(argv, extraEnv, actions);
    posix_spawn_file_actions_destroy(&actions);
}

BackgroundProcess::~BackgroundProcess() {
    if (Running()) {
        kill(pid_, SIGKILL);
        Wait(std::chrono::seconds(5));
    }
}

void BackgroundProcess::Signal(int signal) {
    if (Running()) kill(pid_, signal);
}

bool BackgroundProcess::Running() { return Started() && !Wait(std::chrono::milliseconds(0)); }

std::optional<int> BackgroundProcess::Wait(std::chrono::milliseconds timeout) {
    // Once an exit code is stored the process has been reaped, so waitpid must not be called for
    // that pid again.
    if (exitCode_ || !Started()) return exitCode_;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // A child ended by a signal has no exit status and is reported as -1.
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exitCode_;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace testing_support
