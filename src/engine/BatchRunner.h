// The batch run behind Convert and Stop: one conversion thread per run, the
// progress timer's update, and Stop. The window, the command line and the
// tests own a BatchRunner and are its RunHost.
//
// Threads: Convert, Stop, UpdateProgress, Running, WaitForEnd and the
// destructor are called on the user-interface thread (RunHost.h); the run
// itself goes on on the conversion thread. The JobList, the ConversionState,
// the Settings, the host and the power control must outlive the runner.
#pragma once

#include <thread>

#include "engine/ConversionThread.h"

namespace engine {

class BatchRunner {
public:
    BatchRunner(const model::JobList& jobs, engine::ConversionState& state, const model::Settings& settings,
                RunHost& host, platform::PowerControl& power);
    // Stops a run that is still alive and waits for its thread, so it must
    // not be destroyed while a host call of that thread waits on this thread.
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // Starts a run on a new conversion thread; refused with the engine-busy
    // message while a run is alive. A preview that plays is stopped first.
    void Convert();

    // Does nothing unless a run converts. Sets stopFlag to 1, then writes
    // Stop into vctrl.dat every 10 ms until no engine runs; after 5 s the
    // engine is ended (SIGTERM, SIGKILL 2 s later). Blocks until it has gone.
    void Stop();

    // The progress timer's tick: reads vprog.dat and moves the two bars.
    // Stops the timer when the list is empty.
    void UpdateProgress();

    // True from Convert until the conversion thread has ended its run.
    bool Running() const { return state_.runAlive; }

    // Waits until the conversion thread of the last run has ended; returns
    // at once when there is none.
    void WaitForEnd();

    // How the last run went; valid after WaitForEnd.
    const RunSummary& LastRun() const { return lastRun_; }

private:
    void ConversionThread();

    const model::JobList& jobs_;
    engine::ConversionState& state_;
    const model::Settings& settings_;
    RunHost& host_;
    platform::PowerControl& power_;
    // Each thread has its own exchange: Bind on one thread must not race
    // with a read on the other. Both work on the same files.
    EngineExchange threadExchange_;
    EngineExchange timerExchange_;
    RunSummary lastRun_;
    std::thread thread_;
};

}  // namespace engine
