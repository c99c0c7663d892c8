#include "engine/ConversionThread.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ConversionPieces.h"
#include "engine/Identify.h"
#include "engine/JobConversion.h"
#include "engine/RunTexts.h"
#include "engine/SlotGrowth.h"
#include "engine/TextFormat.h"
#include "platform/Paths.h"
#include "platform/ProcessorUse.h"

namespace engine {
namespace {

// An existing output, kept by the skip rule only when it is whole: when the
// asked length is unknown, the file cannot be measured, or its measured
// length reaches the asked one (IsWholeLength).
bool IsWholeOutput(RunContext& context, const std::string& path, double askedSeconds) {
    if (askedSeconds <= 0.0) return true;   // nothing to compare it with
    const std::optional<double> length = MeasureLength(context.exchange, path);
    return !length || IsWholeLength(*length, askedSeconds);
}

// Publishes the question and waits for its answer; a question dropped
// unanswered keeps the file.
bool AskOverwrite(RunContext& context, int index, const std::string& path) {
    std::lock_guard oneAtATime(*context.questionTurn);
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    context.events.Publish(OverwriteQuestion{index, FillPlaceholders(texts::kOverwriteQuestion, {path}),
                                             texts::kOverwriteCaption, std::move(answer)});
    try {
        return answered.get();
    } catch (const std::future_error&) {
        return false;
    }
}

// What the overwrite rule says of one file, and why it is kept when it is.
struct OverwriteVerdict {
    bool write = true;
    bool rewritesShort = false;   // an existing file shorter than asked is written again
    const char* keptBecause = nullptr;
};

// The verdict on the file at `path` (the output of Job `index`, or a piece
// of it when it is split).
OverwriteVerdict JudgeExistingOutput(RunContext& context, int index, const std::string& path, double askedSeconds) {
    const int rule = context.settings.OverWriteType;
    if (rule != model::AskBeforeOverwrite && rule != model::SkipExisting) return {};
    if (!platform::FileExists(path)) return {};
    if (rule == model::SkipExisting) {
        if (IsWholeOutput(context, path, askedSeconds)) return {false, false, texts::kSkippedExisting};
        return {true, true, nullptr};
    }
    if (AskOverwrite(context, index, path)) return {};
    return {false, false, texts::kSkippedKept};
}

void Record(RunSummary& summary, int index, JobResult result) {
    switch (result.end) {
        case JobEnd::Complete: summary.convertedJobs.push_back(index); break;
        case JobEnd::Failed:
        case JobEnd::EngineDied: summary.failedJobs.push_back(index); break;
        case JobEnd::Stopped:
        case JobEnd::StoppedElsewhere:
        case JobEnd::CutShort: summary.cutShortJobs.push_back(index); break;
        case JobEnd::Flawed: summary.flawedJobs.push_back(index); break;
    }
    summary.reports.push_back({index, std::move(result)});
}

// What the slots of a run record, one at a time.
class SummaryDesk {
public:
    explicit SummaryDesk(RunSummary& summary) : summary_(summary) {}
    void Skipped(JobSkipped skipped) {
        std::lock_guard lock(mutex_);
        summary_.skippedJobs.push_back(std::move(skipped));
    }
    void Ended(int index, JobResult result) {
        std::lock_guard lock(mutex_);
        Record(summary_, index, std::move(result));
    }

private:
    std::mutex mutex_;
    RunSummary& summary_;
};

// With other engines converting beside it, an engine gets its share of the
// processors, so their codec threads do not fight; alone (always so one Job
// at a time) it takes them all, and its command line says nothing.
std::optional<int> EngineThreads(const RunBoard& board) {
    const int converting = static_cast<int>(board.Look().converting.size());
    if (converting <= 1) return std::nullopt;
    return std::max(1, platform::UsableProcessorCount() / converting);
}

// One conversion slot: takes the next Job from the board until none is left
// or Stop is pressed, and converts it with the slot's own exchange.
void ConvertInSlot(RunContext& context, SummaryDesk& desk) {
    engine::ConversionState& state = context.state;
    while (const std::optional<int> claimed = context.board.Claim(state.stopFlag)) {
        const int i = *claimed;
        const model::Job& job = context.jobs.At(i);
        // A split Job never writes its output path: the rule applies to each
        // of its pieces instead.
        bool rewritesShort = false;
        if (!IsSplitJob(job)) {
            const OverwriteVerdict verdict = JudgeExistingOutput(context, i, job.outputPath, SpanSeconds(job));
            if (!verdict.write) {
                const JobSkipped skipped{i, verdict.keptBecause};
                context.events.Publish(skipped);
                desk.Skipped(skipped);
                context.board.Finish(i, 0.0);
                continue;
            }
            rewritesShort = verdict.rewritesShort;
        }
        context.events.Publish(JobStarted{i});
        context.board.Start(i, context.exchange.Folder());
        state.currentJob = i + 1;
        if (state.stopFlag == 1) return;
        const PieceRule pieceRule = [&context, i, &rewritesShort](const std::string& path, double askedSeconds) {
            const OverwriteVerdict verdict = JudgeExistingOutput(context, i, path, askedSeconds);
            rewritesShort = rewritesShort || verdict.rewritesShort;
            return verdict.write;
        };
        JobResult result =
            ConvertJob(job, {context.jobs, context.exchange, state.stopFlag, pieceRule, EngineThreads(context.board)});
        if (rewritesShort) result.note = texts::kRewroteShort;
        context.events.Publish(JobEnded{i, result});
        context.board.Finish(i, result.convertedSeconds);
        desk.Ended(i, std::move(result));
    }
}

// Slot `number` (from 2) on a thread of its own, with its own exchange.
std::thread StartSlot(RunContext& context, SummaryDesk& desk, int number) {
    return std::thread([&context, &desk, number] {
        EngineExchange exchange;
        exchange.Bind(SlotExchangeFolder(number));
        exchange.SendRun();
        RunContext slot{context.jobs,   context.state, context.settings,  exchange,
                        context.events, context.board, context.slotCount, context.questionTurn};
        ConvertInSlot(slot, desk);
    });
}

// While Jobs wait, adds a slot whenever the engines have left processors
// idle over the last kSlotGrowthPeriod, up to `most` slots; then waits for
// the slots it added.
void GrowSlots(RunContext& context, SummaryDesk& desk, int most) {
    std::vector<std::thread> grown;
    EngineLoad load;
    auto decision = std::chrono::steady_clock::now() + kSlotGrowthPeriod;
    while (context.state.stopFlag == 0 && context.board.Look().waiting) {
        std::this_thread::sleep_for(kClaimRecheck);
        if (std::chrono::steady_clock::now() < decision) continue;
        decision += kSlotGrowthPeriod;
        const int running = 1 + static_cast<int>(grown.size());
        if (ShouldAddSlot(load.Measure(), most, running, context.board.Look().waiting))
            grown.push_back(StartSlot(context, desk, running + 1));
    }
    for (std::thread& slot : grown) slot.join();
}

// Slot 1 converts on this thread; the others start at once for a fixed
// count, or one by one for the automatic count.
void ConvertInSlots(RunContext& context, SummaryDesk& desk) {
    const int most = MostSlots(context.slotCount);
    std::vector<std::thread> others;
    if (context.slotCount != model::kAutoConversions) {
        for (int number = 2; number <= most; ++number) others.push_back(StartSlot(context, desk, number));
    } else if (most > 1) {
        others.push_back(std::thread(GrowSlots, std::ref(context), std::ref(desk), most));
    }
    ConvertInSlot(context, desk);
    for (std::thread& slot : others) slot.join();
}

void SortSummary(RunSummary& summary) {
    for (std::vector<int>* list :
         {&summary.convertedJobs, &summary.failedJobs, &summary.cutShortJobs, &summary.flawedJobs})
        std::sort(list->begin(), list->end());
    std::sort(summary.skippedJobs.begin(), summary.skippedJobs.end(),
              [](const JobSkipped& a, const JobSkipped& b) { return a.index < b.index; });
    std::stable_sort(summary.reports.begin(), summary.reports.end(),
                     [](const JobReport& a, const JobReport& b) { return a.index < b.index; });
}

}  // namespace

int MostSlots(int slotCount) {
    return std::max(1, slotCount == model::kAutoConversions ? platform::UsableProcessorCount() : slotCount);
}

std::string SlotExchangeFolder(int slot) {
    const std::string folder = platform::ExchangeFolder();
    if (slot <= 1) return folder;
    const std::string own = platform::SlotFolder(folder, slot);
    // Inside the exchange folder, which only its owner may enter.
    std::error_code ignored;
    std::filesystem::create_directory(own, ignored);
    return own;
}

RunSummary RunBatch(RunContext& context) {
    RunSummary summary;
    if (engine::IsEngineRunning()) {
        summary.refused = true;
        return summary;
    }
    context.exchange.Bind(platform::ExchangeFolder());
    context.exchange.SendRun();
    context.events.Publish(RunStarted{context.jobs.Count()});
    SummaryDesk desk(summary);
    ConvertInSlots(context, desk);
    SortSummary(summary);
    summary.stopped = context.state.stopFlag == 1;
    context.state.currentJob = 0;
    return summary;
}

}  // namespace engine
