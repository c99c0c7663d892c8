#include "engine/ConversionThread.h"

#include <algorithm>
#include <cstdio>
#include <future>
#include <memory>

#include "engine/Identify.h"
#include "engine/JobConversion.h"
#include "engine/RunTexts.h"
#include "engine/TextFormat.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// How far short of the span a kept output may be and still count as whole:
// containers round the lengths of their streams.
constexpr double kWholeSlackSeconds = 1.0;
constexpr double kWholeSlackShare = 0.01;

// An existing output of a Job, kept by the skip rule only when it is whole.
bool IsWholeOutput(RunContext& context, const model::Job& job) {
    const double span = SpanSeconds(job);
    if (span <= 0.0) return true;   // nothing to compare it with
    const std::optional<double> length = MeasureLength(context.exchange, job.outputPath);
    return !length || *length >= span - kWholeSlackSeconds - kWholeSlackShare * span;
}

// Publishes the question and waits for its answer; a question dropped
// unanswered keeps the file.
bool AskOverwrite(RunContext& context, int index, const model::Job& job) {
    auto answer = std::make_shared<std::promise<bool>>();
    std::future<bool> answered = answer->get_future();
    context.events.Publish(OverwriteQuestion{index, FillPlaceholders(texts::kOverwriteQuestion, {job.outputPath}),
                                             texts::kOverwriteCaption, std::move(answer)});
    try {
        return answered.get();
    } catch (const std::future_error&) {
        return false;
    }
}

// The rule looks only at the output path as stored, not at the names of
// split pieces. True when the Job is to be converted.
bool PassesOverwriteRule(RunContext& context, int index, const model::Job& job) {
    const int rule = context.settings.OverWriteType;
    if (rule != model::AskBeforeOverwrite && rule != model::SkipExisting) return true;
    if (!platform::FileExists(job.outputPath)) return true;
    if (rule == model::SkipExisting) return !IsWholeOutput(context, job);
    return AskOverwrite(context, index, job);
}

void Record(RunSummary& summary, int index, JobResult result) {
    switch (result.end) {
        case JobEnd::Complete: summary.convertedJobs.push_back(index); break;
        case JobEnd::Failed:
        case JobEnd::EngineDied: summary.failedJobs.push_back(index); break;
        case JobEnd::Stopped:
        case JobEnd::CutShort: summary.cutShortJobs.push_back(index); break;
    }
    summary.reports.push_back({index, std::move(result)});
}

void ConvertJobs(RunContext& context, RunSummary& summary) {
    engine::ConversionState& state = context.state;
    for (int i = 0; i < context.jobs.Count(); ++i) {
        // Nothing more is asked once Stop was pressed.
        if (state.stopFlag == 1) return;
        const model::Job& job = context.jobs.At(i);
        if (!PassesOverwriteRule(context, i, job)) {
            summary.skippedJobs.push_back(i);
            continue;
        }
        context.events.Publish(JobStarted{i});
        state.currentJob = i + 1;
        if (state.stopFlag == 1) return;
        JobResult result = ConvertJob(job, context.exchange, state.stopFlag);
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
        case JobEnd::CutShort: return FillPlaceholders(texts::kJobCutShort, {ConvertedAmount(result)});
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
