#include "engine/BatchRunner.h"

#include "engine/EngineStop.h"
#include "engine/ProgressUpdate.h"
#include "engine/RunTexts.h"
#include "platform/Paths.h"

namespace engine {

BatchRunner::BatchRunner(const model::JobList& jobs, engine::ConversionState& state, const model::Settings& settings,
                         RunHost& host, platform::PowerControl& power)
    : jobs_(jobs), state_(state), settings_(settings), host_(host), power_(power) {
    timerExchange_.Bind(platform::ExchangeFolder());
}

BatchRunner::~BatchRunner() {
    Stop();
    WaitForEnd();
}

void BatchRunner::Convert() {
    if (Running()) {
        host_.ShowMessage(texts::kEngineBusy);
        return;
    }
    if (engine::GetRunState(state_) == model::RunState::Playing) host_.StopPreview();
    WaitForEnd();   // the thread of the last run has ended its work; reap it
    timerExchange_.Bind(platform::ExchangeFolder());
    // Both before the thread starts: a Stop pressed before the thread has
    // run a line must not be undone by it.
    state_.stopFlag = 0;
    state_.runAlive = true;
    thread_ = std::thread(&BatchRunner::ConversionThread, this);
}

void BatchRunner::ConversionThread() {
    RunContext context{jobs_, state_, settings_, threadExchange_, host_, power_};
    lastRun_ = RunBatch(context);
    state_.stopFlag = 1;
    state_.runAlive = false;
}

void BatchRunner::Stop() {
    if (engine::GetRunState(state_) != model::RunState::Converting) return;
    state_.stopFlag = 1;
    // Stop is written at least once: an engine the conversion thread is
    // just starting reads it and ends at once.
    StopEngineUntilGone(timerExchange_);
}

void BatchRunner::UpdateProgress() {
    if (jobs_.Empty()) {
        host_.StopProgressTimer();
        return;
    }
    const int current = state_.currentJob;
    if (current < 1 || current > jobs_.Count()) return;
    const ProgressFigures figures =
        ComputeProgress(current, jobs_.Count(), jobs_.At(current - 1), timerExchange_.ReadProgress());
    if (figures.runPercent) host_.SetRunProgress(*figures.runPercent);
    if (figures.jobPercent) host_.SetJobProgress(*figures.jobPercent);
}

void BatchRunner::WaitForEnd() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
