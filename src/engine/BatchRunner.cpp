/*
 * Runs a batch on a conversion thread of its own, which starts a progress clock thread, calls
 * RunBatch, stops the clock and then publishes the closing events. Convert prepares the slot
 * exchanges, a fresh RunBoard and the state flags before it starts that thread. The clock reads
 * the board and each converting engine's position to publish JobProgress and RunProgress, and Stop
 * raises stopFlag and drives the engines off through the stop exchanges. The conversion thread,
 * the clock and Stop each use their own EngineExchange objects.
 */
#include "engine/BatchRunner.h"

#include "engine/EngineStop.h"
#include "engine/ProgressUpdate.h"
#include "engine/RunEndText.h"
#include "engine/RunTexts.h"
#include "platform/Paths.h"

namespace engine {

BatchRunner::BatchRunner(const model::JobList& jobs, engine::ConversionState& state, const model::Settings& settings)
    : jobs_(jobs), state_(state), settings_(settings) {
    // Until the first Convert there is one stop exchange, on the program's exchange folder;
    // Convert then rebinds the list to the slot folders.
    stopExchanges_.emplace_back().Bind(platform::ExchangeFolder());
}

BatchRunner::~BatchRunner() {
    // Stop returns at once unless a run is converting, so destroying the runner after a run only
    // joins the thread.
    Stop();
    WaitForEnd();
}

bool BatchRunner::Convert() {
    if (Running()) return false;
    WaitForEnd();   // the threads of the last run have ended their work; reap them
    slots_ = settings_.ConversionsAtOnce;
    // One stop exchange per possible slot, bound to the slot folders numbered from 1.
    stopExchanges_.resize(static_cast<std::size_t>(MostSlots(slots_)));
    for (std::size_t slot = 0; slot < stopExchanges_.size(); ++slot)
        stopExchanges_[slot].Bind(SlotExchangeFolder(static_cast<int>(slot) + 1));
    // The clock's exchanges are dropped while no clock runs, so each run binds them afresh on its
    // clock thread.
    clockExchanges_.clear();
    board_ = std::make_unique<RunBoard>(jobs_);
    // Both before the thread starts: a Stop pressed before the thread has
    // run a line must not be undone by it.
    state_.stopFlag = 0;
    state_.runAlive = true;
    thread_ = std::thread(&BatchRunner::ConversionThread, this);
    return true;
}

void BatchRunner::ConversionThread() {
    RunContext context{jobs_, state_, settings_, threadExchange_, events_, *board_, slots_};
    {
        std::lock_guard lock(clockMutex_);
        // This is reset before the clock starts, or a clock that the last run stopped would end at
        // once.
        clockStopping_ = false;
    }
    runStart_ = std::chrono::steady_clock::now();
    // These are reset before the clock thread is created, so the new clock starts from fresh
    // values.
    pace_ = {};
    jobPercents_.clear();
    clock_ = std::thread(&BatchRunner::ProgressClock, this);
    lastRun_ = RunBatch(context);
    // The clock is joined before the closing events, so no progress event can follow them.
    StopProgressClock();
    std::string message = texts::kEngineBusy;
    // A refused run gets the busy text and no closing 100% progress.
    if (!lastRun_.refused) {
        events_.Publish(
            RunProgress{.jobPercent = 100, .runPercent = 100, .speed = pace_.speed, .secondsLeft = 0.0});
        message = EndOfRunText(jobs_, lastRun_);
    }
    state_.stopFlag = 1;
    events_.Publish(RunEnded{lastRun_, std::move(message)});
    // runAlive drops only after RunEnded is published, so Running() stays true until then and
    // Convert cannot start a second thread over this one.
    state_.runAlive = false;
}

void BatchRunner::ProgressClock() {
    std::unique_lock lock(clockMutex_);
    // On each timeout, while the runner is not stopping, wait_for returns false and a publish
    // follows; it returns true as soon as StopProgressClock sets the flag.
    while (!clockWake_.wait_for(lock, kProgressPeriod, [this] { return clockStopping_; })) {
        // The lock is released while publishing, so StopProgressClock is not held up by a slow
        // listener.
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

EngineExchange& BatchRunner::ClockExchange(const std::string& folder) {
    // Binds an exchange the first time a folder is seen and reuses it afterwards.
    auto [at, added] = clockExchanges_.try_emplace(folder);
    if (added) at->second.Bind(folder);
    return at->second;
}

void BatchRunner::PublishProgress() {
    const RunBoard::Snapshot board = board_->Look();
    std::vector<ConvertingPosition> converting;
    double mediaDone = board.finishedSeconds;
    double mediaLeft = board.waitingSpanSeconds;
    for (const RunBoard::Converting& each : board.converting) {
        const model::Job& job = jobs_.At(each.index);
        const double position = ClockExchange(each.folder).ReadProgress();
        converting.push_back({job, position});
        const std::optional<JobPoint> point = JobPointAt(job, position);
        const double done = point ? point->secondsDone : 0.0;
        mediaDone += done;
        // Media left is the unconverted part of each converting Job plus the waiting Jobs' spans;
        // it is passed to NextPace only when the board reports spansKnown.
        mediaLeft += SpanSeconds(job) - done;
        if (!point) continue;
        // A Job seen for the first time gets -1, so its first percentage is always published;
        // after that, only changes are.
        int& shown = jobPercents_.try_emplace(each.index, -1).first->second;
        if (point->percent == shown) continue;
        shown = point->percent;
        events_.Publish(JobProgress{each.index, point->percent, point->secondsDone});
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart_).count();
    pace_ = NextPace(pace_, {wall, mediaDone, board.spansKnown ? std::optional<double>(mediaLeft) : std::nullopt});
    RunProgress figures = ComputeRunProgress(board.finished, jobs_.Count(), converting);
    // No RunProgress is published while both percentages test false.
    if (!figures.jobPercent && !figures.runPercent) return;
    figures.speed = pace_.speed;
    figures.secondsLeft = pace_.secondsLeft;
    events_.Publish(figures);
}

void BatchRunner::Stop() {
    if (engine::GetRunState(state_) != model::RunState::Converting) return;
    state_.stopFlag = 1;
    // Stop is written at least once: an engine a slot is just starting
    // reads it and ends at once.
    StopEngineUntilGone(stopExchanges_);
}

void BatchRunner::WaitForEnd() {
    // The joinable check makes a second call, or a call on a runner that never ran, do nothing.
    if (thread_.joinable()) thread_.join();
}

}  // namespace engine
