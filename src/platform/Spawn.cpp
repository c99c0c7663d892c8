#include "platform/Spawn.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "platform/UniqueFd.h"

extern char** environ;

namespace platform {
namespace {

// The files execve tries in turn: argv[0] itself, or with a PATH search
// each folder's entry, as execvp would (which may not run after a fork).
std::vector<std::string> ProgramCandidates(const std::string& program, bool searchPath) {
    if (!searchPath || program.find('/') != std::string::npos) return {program};
    const char* path = std::getenv("PATH");
    const std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::vector<std::string> candidates;
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        candidates.push_back(folder + "/" + program);
        start = end + 1;
    }
    return candidates;
}

// Makes `fd` the child's descriptor `target`, open across the exec.
// Async-signal-safe.
bool MoveDescriptor(int fd, int target) {
    if (fd == target) return ::fcntl(fd, F_SETFD, 0) == 0;
    return ::dup2(fd, target) == target;
}

// Writes the failure's errno to the parent and ends the child. Async-signal-safe.
[[noreturn]] void FailChild(int reportFd) {
    const int error = errno;
    [[maybe_unused]] const ssize_t ignored = ::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

}  // namespace

std::optional<pid_t> SpawnProcess(const std::vector<std::string>& argv, const SpawnOptions& options) {
    if (argv.empty() || argv.front().empty()) return std::nullopt;
    // Everything that allocates happens before the fork: a child of a
    // threaded process may only make async-signal-safe calls.
    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const auto& argument : argv) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    const std::vector<std::string> candidates = ProgramCandidates(argv.front(), options.searchPath);
    UniqueFd nullOutput;
    if (options.discardOutput) {
        nullOutput = UniqueFd(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (!nullOutput.Valid()) return std::nullopt;
    }
    // The child reports a failed exec through this pipe; a successful exec
    // closes it unwritten.
    int reportEnds[2];
    if (::pipe2(reportEnds, O_CLOEXEC) != 0) return std::nullopt;
    UniqueFd reportRead(reportEnds[0]), reportWrite(reportEnds[1]);
    sigset_t childMask;
    ::pthread_sigmask(SIG_SETMASK, nullptr, &childMask);
    ::sigdelset(&childMask, SIGTERM);
    ::sigdelset(&childMask, SIGHUP);
    const pid_t parent = ::getpid();

    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        if (options.endWithStarter) {
            if (::prctl(PR_SET_PDEATHSIG, SIGTERM) != 0) FailChild(reportWrite.Get());
            // The parent may have ended before the request was made.
            if (::getppid() != parent) ::_exit(127);
        }
        if (nullOutput.Valid() && !MoveDescriptor(nullOutput.Get(), STDOUT_FILENO)) FailChild(reportWrite.Get());
        if (options.errorOutput >= 0 && !MoveDescriptor(options.errorOutput, STDERR_FILENO))
            FailChild(reportWrite.Get());
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        ::sigaction(SIGTERM, &byDefault, nullptr);
        ::sigaction(SIGHUP, &byDefault, nullptr);
        ::sigprocmask(SIG_SETMASK, &childMask, nullptr);
        for (const std::string& candidate : candidates) ::execve(candidate.c_str(), arguments.data(), environ);
        FailChild(reportWrite.Get());
    }

    reportWrite.Reset();
    int childError = 0;
    ssize_t got;
    do {
        got = ::read(reportRead.Get(), &childError, sizeof childError);
    } while (got < 0 && errno == EINTR);
    if (got > 0) {
        ProcessOutcome ignored;
        WaitForProcess(pid, ignored);
        return std::nullopt;
    }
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
