#include "engine/ConversionThread.h"

#include <algorithm>
#include <cstdio>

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

// True when the file at `path` (a Job's output, or a piece of a split Job)
// is to be written.
bool PassesOverwriteRule(RunContext& context, const std::string& path, double askedSeconds) {
    const int rule = context.settings.OverWriteType;
    if (rule != model::AskBeforeOverwrite && rule != model::SkipExisting) return true;
    if (!platform::FileExists(path)) return true;
    if (rule == model::SkipExisting) return !IsWholeOutput(context, path, askedSeconds);
    return context.host.AskOkCancel(FillPlaceholders(texts::kOverwriteQuestion, {path}), texts::kOverwriteCaption);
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
        if (!split && !PassesOverwriteRule(context, job.outputPath, SpanSeconds(job))) {
            summary.skippedJobs.push_back(i);
            continue;
        }
        context.host.SelectRow(i);
        state.currentJob = i + 1;
        if (state.stopFlag == 1) return;
        const PieceRule pieceRule = [&context](const std::string& path, double askedSeconds) {
            return PassesOverwriteRule(context, path, askedSeconds);
        };
        Record(summary, i, ConvertJob(job, {context.jobs, context.exchange, state.stopFlag, pieceRule}));
    }
}

void EndRun(RunContext& context, const RunSummary& summary) {
    context.host.StopProgressTimer();
    context.state.currentJob = 0;
    context.host.SetJobProgress(100);
    context.host.SetRunProgress(100);
    if (context.host.ShutdownWanted()) {
        ShutdownComputer(context.power);
    } else {
        context.host.ShowMessage(EndOfRunText(context.jobs, summary));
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
        context.host.ShowMessage(texts::kEngineBusy);
        summary.refused = true;
        return summary;
    }
    context.exchange.Bind(platform::ExchangeFolder());
    context.exchange.SendRun();
    context.host.StartProgressTimer();
    ConvertJobs(context, summary);
    summary.stopped = context.state.stopFlag == 1;
    EndRun(context, summary);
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

void ShutdownComputer(platform::PowerControl& power) { power.PowerOff(); }

}  // namespace engine
