#include "StopSignals.h"

#include <atomic>
#include <csignal>

namespace kestrava {
namespace {

// Set by the handler on whichever thread takes the signal and read by the
// control thread: a lock-free atomic is safe for both.
std::atomic<bool> stopSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnStopSignal(int) { stopSignalled.store(true, std::memory_order_relaxed); }

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    action.sa_flags = SA_RESETHAND;  // the second signal takes its default course
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopSignalled() { return stopSignalled.load(std::memory_order_relaxed); }

}  // namespace kestrava
