#include "engine/ConversionThread.h"

#include <algorithm>
#include <cstdio>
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

// True when the file at `path` (the output of Job `index`, or a piece of it
// when it is split) is to be written.
bool PassesOverwriteRule(RunContext& context, int index, const std::string& path, double askedSeconds) {
    const int rule = context.settings.OverWriteType;
    if (rule != model::AskBeforeOverwrite && rule != model::SkipExisting) return true;
    if (!platform::FileExists(path)) return true;
    if (rule == model::SkipExisting) return !IsWholeOutput(context, path, askedSeconds);
    return AskOverwrite(context, index, path);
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
        const bool split = IsSplitJob(job);
        if (!split && !PassesOverwriteRule(context, i, job.outputPath, SpanSeconds(job))) {
            summary.skippedJobs.push_back(i);
            continue;
        }
        context.events.Publish(JobStarted{i});
        state.currentJob = i + 1;
        if (state.stopFlag == 1) return;
        const PieceRule pieceRule = [&context, i](const std::string& path, double askedSeconds) {
            return PassesOverwriteRule(context, i, path, askedSeconds);
        };
        JobResult result = ConvertJob(job, {context.jobs, context.exchange, state.stopFlag, pieceRule});
        context.events.Publish(JobEnded{i, result});
        Record(summary, i, std::move(result));
    }
}

std::string WholeSeconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", std::max(0.0, seconds));
    return text;
}

// "42% (25 of 60 s)", or "25 s" when the span is unknown.
std::string ConvertedAmount(const JobResult& result) {
    if (result.spanSeconds <= 0.0) return WholeSeconds(result.convertedSeconds) + " s";
    const double share = std::clamp(result.convertedSeconds / result.spanSeconds, 0.0, 1.0);
    return std::to_string(static_cast<int>(100.0 * share)) + "% (" +
           WholeSeconds(share * result.spanSeconds) + " of " + WholeSeconds(result.spanSeconds) + " s)";
}

std::string ReportLine(const JobResult& result) {
    switch (result.end) {
        case JobEnd::Complete: break;
        case JobEnd::Failed:
        case JobEnd::EngineDied: return FillPlaceholders(texts::kJobFailed, {result.reason});
        case JobEnd::Stopped: return FillPlaceholders(texts::kJobStopped, {ConvertedAmount(result)});
        case JobEnd::StoppedElsewhere:
            return FillPlaceholders(texts::kJobStoppedElsewhere, {ConvertedAmount(result)});
        case JobEnd::CutShort: return FillPlaceholders(texts::kJobCutShort, {ConvertedAmount(result)});
        case JobEnd::Flawed: return FillPlaceholders(texts::kJobFlawed, {result.reason});
    }
    return {};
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

std::string EndOfRunText(const model::JobList& jobs, const RunSummary& summary) {
    std::string text = texts::kComplete;
    bool first = true;
    for (const JobReport& report : summary.reports) {
        if (report.result.end == JobEnd::Complete) continue;
        if (first) text += '\n';
        first = false;
        text += '\n' + jobs.At(report.index).sourcePath + ": " + ReportLine(report.result);
    }
    return text;
}

}  // namespace engine
