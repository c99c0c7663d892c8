#include "engine/ConversionThread.h"

#include <future>
#include <memory>

#include "engine/ConversionPieces.h"
#include "engine/Identify.h"
#include "engine/JobConversion.h"
#include "engine/RunTexts.h"
#include "engine/TextFormat.h"
#include "platform/Paths.h"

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

void ConvertJobs(RunContext& context, RunSummary& summary) {
    engine::ConversionState& state = context.state;
    for (int i = 0; i < context.jobs.Count(); ++i) {
        // Nothing more is asked once Stop was pressed.
        if (state.stopFlag == 1) return;
        const model::Job& job = context.jobs.At(i);
        // A split Job never writes its output path: the rule applies to each
        // of its pieces instead.
        bool rewritesShort = false;
        if (!IsSplitJob(job)) {
            const OverwriteVerdict verdict = JudgeExistingOutput(context, i, job.outputPath, SpanSeconds(job));
            if (!verdict.write) {
                summary.skippedJobs.push_back({i, verdict.keptBecause});
                context.events.Publish(summary.skippedJobs.back());
                continue;
            }
            rewritesShort = verdict.rewritesShort;
        }
        context.events.Publish(JobStarted{i});
        state.currentJob = i + 1;
        if (state.stopFlag == 1) return;
        const PieceRule pieceRule = [&context, i, &rewritesShort](const std::string& path, double askedSeconds) {
            const OverwriteVerdict verdict = JudgeExistingOutput(context, i, path, askedSeconds);
            rewritesShort = rewritesShort || verdict.rewritesShort;
            return verdict.write;
        };
        JobResult result = ConvertJob(job, {context.jobs, context.exchange, state.stopFlag, pieceRule});
        if (rewritesShort) result.note = texts::kRewroteShort;
        context.events.Publish(JobEnded{i, result});
        Record(summary, i, std::move(result));
    }
}

}  // namespace

RunSummary RunBatch(RunContext& context) {
    RunSummary summary;
    if (engine::IsEngineRunning()) {
        summary.refused = true;
        return summary;
    }
    context.exchange.Bind(platform::ExchangeFolder());
    context.exchange.SendRun();
    context.events.Publish(RunStarted{context.jobs.Count()});
    ConvertJobs(context, summary);
    summary.stopped = context.state.stopFlag == 1;
    context.state.currentJob = 0;
    return summary;
}

}  // namespace engine
