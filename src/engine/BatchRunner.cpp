#include "engine/BatchRunner.h"

#include "engine/EngineStop.h"
#include "engine/ProgressUpdate.h"
#include "engine/RunEndText.h"
#include "engine/RunTexts.h"
#include "platform/Paths.h"

namespace engine {

BatchRunner::BatchRunner(const model::JobList& jobs, engine::ConversionState& state, const model::Settings& settings)
    : jobs_(jobs), state_(state), settings_(settings) {
    stopExchange_.Bind(platform::ExchangeFolder());
}

BatchRunner::~BatchRunner() {
    Stop();
    WaitForEnd();
}

bool BatchRunner::Convert() {
    if (Running()) return false;
    WaitForEnd();   // the threads of the last run have ended their work; reap them
    stopExchange_.Bind(platform::ExchangeFolder());
    clockExchange_.Bind(platform::ExchangeFolder());
    // Both before the thread starts: a Stop pressed before the thread has
    // run a line must not be undone by it.
    state_.stopFlag = 0;
    state_.runAlive = true;
    thread_ = std::thread(&BatchRunner::ConversionThread, this);
    return true;
}

void BatchRunner::ConversionThread() {
    RunContext context{jobs_, state_, settings_, threadExchange_, events_};
    {
        std::lock_guard lock(clockMutex_);
        clockStopping_ = false;
    }
    clock_ = std::thread(&BatchRunner::ProgressClock, this);
    lastRun_ = RunBatch(context);
    StopProgressClock();
    std::string message = texts::kEngineBusy;
    if (!lastRun_.refused) {
        events_.Publish(RunProgress{100, 100});
        message = EndOfRunText(jobs_, lastRun_);
    }
    state_.stopFlag = 1;
    events_.Publish(RunEnded{lastRun_, std::move(message)});
    state_.runAlive = false;
}

void BatchRunner::ProgressClock() {
    std::unique_lock lock(clockMutex_);
    while (!clockWake_.wait_for(lock, kProgressPeriod, [this] { return clockStopping_; })) {
        lock.unlock();
        PublishProgress();
        lock.lock();
    }
}

void BatchRunner::StopProgressClock() {
    {
        std::lock_guard lock(clockMutex_);
        clockStopping_ = true;
    }
    clockWake_.notify_all();
    clock_.join();
}

void BatchRunner::PublishProgress() {
    const int current = state_.currentJob;
    if (current < 1 || current > jobs_.Count()) return;
    const RunProgress figures =
        ComputeProgress(current, jobs_.Count(), jobs_.At(current - 1), clockExchange_.ReadProgress());
    if (figures.jobPercent || figures.runPercent) events_.Publish(figures);
    if (figures.jobPercent) events_.Publish(JobProgress{current - 1, *figures.jobPercent});
}

void BatchRunner::Stop() {
    if (engine::GetRunState(state_) != model::RunState::Converting) return;
    state_.stopFlag = 1;
    // Stop is written at least once: an engine the conversion thread is
    // just starting reads it and ends at once.
    StopEngineUntilGone(stopExchange_);
}

void BatchRunner::WaitForEnd() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
