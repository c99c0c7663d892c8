#include "BackgroundProcess.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace testing_support {
namespace {

[[noreturn]] void BecomeChild(const std::vector<std::string>& argv, const std::map<std::string, std::string>& extraEnv,
                              int passFd) {
    for (const auto& [key, value] : extraEnv) setenv(key.c_str(), value.c_str(), 1);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    if (passFd == 3) fcntl(3, F_SETFD, 0);   // keep it across exec
    else if (passFd >= 0) dup2(passFd, 3);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
}

}  // namespace

BackgroundProcess::BackgroundProcess(const std::vector<std::string>& argv,
                                     const std::map<std::string, std::string>& extraEnv, int passFd) {
    pid_ = fork();
    if (pid_ == 0) BecomeChild(argv, extraEnv, passFd);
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
    if (exitCode_ || !Started()) return exitCode_;
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return exitCode_;
        }
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

}  // namespace testing_support
