// The batch run behind Convert and Stop. A run converts on a conversion
// thread of its own (and, converting several Jobs at once, on a thread per
// further slot) while a progress clock, also the runner's, reads every
// converting engine's position every kProgressPeriod; they publish RunEvents
// to the runner's subscribers, and the run's last event is RunEnded.
//
// Threads: Subscribe, Convert, Stop, Running, WaitForEnd and the destructor
// are called on one thread, the user-interface thread (for the command line,
// its main thread); events arrive on the runner's threads (RunEvents.h). The
// JobList, the ConversionState and the Settings must outlive the runner.
#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ConversionThread.h"
#include "engine/RunPace.h"

namespace engine {

// How often the progress clock reads the engine's position.
inline constexpr std::chrono::milliseconds kProgressPeriod{50};

class BatchRunner {
public:
    BatchRunner(const model::JobList& jobs, engine::ConversionState& state, const model::Settings& settings);
    // Stops a run that is still alive and waits for its threads, so it must
    // not be destroyed while a listener holds a question unanswered on this
    // thread.
    ~BatchRunner();
    BatchRunner(const BatchRunner&) = delete;
    BatchRunner& operator=(const BatchRunner&) = delete;

    // Before the first run.
    void Subscribe(EventChannel<RunEvent>::Listener listener) { events_.Subscribe(std::move(listener)); }

    // Starts a run on a new conversion thread, converting as many Jobs at
    // once as the settings' ConversionsAtOnce says; false, and nothing done,
    // while a run is alive.
    bool Convert();

    // Does nothing unless a run converts. Sets stopFlag to 1, then writes
    // Stop into the vctrl.dat of every slot every 10 ms until no engine runs;
    // after 5 s the engines are ended (SIGTERM, SIGKILL 2 s later). Blocks
    // until they have gone.
    void Stop();

    // True from Convert until the run has ended (RunEnded published).
    bool Running() const { return state_.runAlive; }

    // Waits until the threads of the last run have ended; returns at once
    // when there is none.
    void WaitForEnd();

    // How the last run went; valid after WaitForEnd.
    const RunSummary& LastRun() const { return lastRun_; }

private:
    void ConversionThread();
    void ProgressClock();
    void StopProgressClock();
    void PublishProgress();
    EngineExchange& ClockExchange(const std::string& folder);

    const model::JobList& jobs_;
    engine::ConversionState& state_;
    const model::Settings& settings_;
    EventChannel<RunEvent> events_;
    // Each thread has its own exchanges: Bind on one thread must not race
    // with a read on another. The conversion thread's is slot 1's; the clock
    // and Stop have one for each slot.
    EngineExchange threadExchange_;
    std::map<std::string, EngineExchange> clockExchanges_;
    std::vector<EngineExchange> stopExchanges_;
    int slots_ = 1;
    // The run's Jobs for the slots and the clock; replaced at each run.
    std::unique_ptr<RunBoard> board_;
    // The progress clock's own.
    std::chrono::steady_clock::time_point runStart_;
    Pace pace_;
    std::map<int, int> jobPercents_;   // the last JobProgress of each Job
    RunSummary lastRun_;
    std::mutex clockMutex_;
    std::condition_variable clockWake_;
    bool clockStopping_ = false;
    std::thread clock_;
    std::thread thread_;
};

}  // namespace engine
