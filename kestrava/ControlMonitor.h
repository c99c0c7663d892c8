// The control and progress stage. A thread of its own follows vctrl.dat every
// 50 ms and writes the position to vprog.dat every 100 ms, so both keep their
// pace however long one step of the pipeline takes. A stop signal counts as
// Stop (StopSignals.h).
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "ExchangeFiles.h"

namespace kestrava {

class ControlMonitor {
public:
    // Reads vctrl.dat once, starts the thread, and from now on takes stop
    // signals as Stop.
    explicit ControlMonitor(const ExchangeFiles& files);
    // Stops the thread and writes the last position.
    ~ControlMonitor();
    ControlMonitor(const ControlMonitor&) = delete;
    ControlMonitor& operator=(const ControlMonitor&) = delete;

    // Any thread: the last command read. Cheap; the pipeline's output thread
    // calls it per frame.
    exchange::EngineCommand Command() const { return command_.load(std::memory_order_relaxed); }
    // The output thread: blocks while the command is Pause. Returns the command
    // that ended the pause (Run or Stop).
    exchange::EngineCommand WaitWhilePaused();
    // The output thread: the position reached, in seconds from the source's start.
    void SetPosition(double seconds) { position_.store(seconds, std::memory_order_relaxed); }

private:
    void Follow(std::stop_token stop);
    void WritePosition();

    const ExchangeFiles& files_;
    std::atomic<exchange::EngineCommand> command_;
    std::atomic<double> position_{exchange::kNoProgress};
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::jthread thread_;
};

}  // namespace kestrava
