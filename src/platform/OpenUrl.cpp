#include "platform/OpenUrl.h"

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/Spawn.h"

namespace platform {
namespace {

// xdg-open's exit statuses: 0 success, 1 bad arguments, 2 a named file does
// not exist, 3 no tool found for the address, 4 the tool failed.
OpenUrlOutcome OutcomeOfExit(int status) {
    switch (status) {
    case 0: return OpenUrlOutcome::Opened;
    case 2: return OpenUrlOutcome::TargetMissing;
    case 3: return OpenUrlOutcome::NoHandler;
    default: return OpenUrlOutcome::Failed;
    }
}

// The child's wait status once it has ended within `waitMs`, else empty.
std::optional<int> WaitStatusWithin(pid_t pid, int waitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) return status;
        if (ended < 0 && errno != EINTR) return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace

OpenUrlOutcome OpenUrl(const std::string& address, int waitMs) {
    const auto pid = SpawnProcess({"xdg-open", address}, {.searchPath = true, .discardOutput = true});
    if (!pid) return OpenUrlOutcome::OpenerMissing;
    if (const auto status = WaitStatusWithin(*pid, waitMs)) {
        if (!WIFEXITED(*status)) return OpenUrlOutcome::Failed;
        return OutcomeOfExit(WEXITSTATUS(*status));
    }
    // Still running: it must not stay behind as a zombie once it ends.
    std::thread([pid = *pid] {
        ProcessOutcome ignored;
        WaitForProcess(pid, ignored);
    }).detach();
    return OpenUrlOutcome::Opened;
}

}  // namespace platform
