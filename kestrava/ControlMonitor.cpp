/*
 * Runs a polling thread that, every 50 ms, turns a stop signal or the control file into the
 * current command and wakes paused waiters when that command changes. Every second poll it also
 * writes the position. The destructor stops and joins the thread before its own final position
 * write, so the two writes never overlap.
 */
#include "ControlMonitor.h"

#include <chrono>

#include "StopSignals.h"

namespace kestrava {
namespace {

using namespace std::chrono_literals;
constexpr auto kControlPeriod = 50ms;
constexpr int kControlReadsPerProgressWrite = 2;

}  // namespace

ControlMonitor::ControlMonitor(const ExchangeFiles& files)
    : files_(files), command_(files.ReadCommand()), thread_([this](std::stop_token stop) { Follow(stop); }) {
    InstallStopSignals();
}

ControlMonitor::~ControlMonitor() {
    thread_.request_stop();
    thread_.join();
    WritePosition();
}

void ControlMonitor::Follow(std::stop_token stop) {
    for (int tick = 0;; ++tick) {
        {
            std::unique_lock lock(mutex_);
            // The predicate never holds, so this only sleeps one period, or returns early once
            // stop is requested.
            changed_.wait_for(lock, stop, kControlPeriod, [] { return false; });
        }
        if (stop.stop_requested()) return;
        const exchange::EngineCommand command = StopSignalled() ? exchange::Stop : files_.ReadCommand();
        // Notifying under the mutex means a WaitWhilePaused caller is either before its check, and
        // sees the new command, or already waiting, and gets woken.
        if (command != command_.exchange(command)) {
            std::lock_guard lock(mutex_);
            changed_.notify_all();
        }
        if (tick % kControlReadsPerProgressWrite == 0) WritePosition();
    }
}

void ControlMonitor::WritePosition() {
    const double position = position_.load(std::memory_order_relaxed);
    if (position == exchange::kNoProgress) return;
    files_.WriteProgress(position);
}

exchange::EngineCommand ControlMonitor::WaitWhilePaused() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return Command() != exchange::Pause; });
    return Command();
}

}  // namespace kestrava
