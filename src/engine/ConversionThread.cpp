#include "engine/ConversionThread.h"

#include "engine/JobConversion.h"
#include "engine/RunTexts.h"
#include "engine/TextFormat.h"
#include "platform/Paths.h"

namespace engine {
namespace {

// The rule looks only at the output path as stored, not at the names of
// split pieces. True when the Job is to be converted.
bool PassesOverwriteRule(RunContext& context, const model::Job& job) {
    const int rule = context.settings.OverWriteType;
    if (rule != app::AskBeforeOverwrite && rule != app::SkipExisting) return true;
    if (!platform::FileExists(job.outputPath)) return true;
    if (rule == app::SkipExisting) return false;
    return context.host.AskOkCancel(FillPlaceholders(texts::kOverwriteQuestion, {job.outputPath}),
                                    texts::kOverwriteCaption);
}

void ConvertJobs(RunContext& context, RunSummary& summary) {
    app::ConversionState& state = context.state;
    for (int i = 0; i < context.jobs.Count(); ++i) {
        // Nothing more is asked once Stop was pressed.
        if (state.stopFlag == 1) return;
        const model::Job& job = context.jobs.At(i);
        if (!PassesOverwriteRule(context, job)) {
            summary.skippedJobs.push_back(i);
            continue;
        }
        context.host.SelectRow(i);
        state.currentJob = i + 1;
        if (state.stopFlag == 1) return;
        switch (ConvertJob(job, context.exchange, state.stopFlag)) {
            case JobOutcome::Converted: summary.convertedJobs.push_back(i); break;
            case JobOutcome::Failed: summary.failedJobs.push_back(i); break;
            case JobOutcome::Stopped: break;
        }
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
        context.host.ShowMessage(EndOfRunText(context.jobs, summary.failedJobs));
    }
}

}  // namespace

RunSummary RunBatch(RunContext& context) {
    RunSummary summary;
    if (app::IsEngineRunning()) {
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

std::string EndOfRunText(const model::JobList& jobs, const std::vector<int>& failedJobs) {
    std::string text = texts::kComplete;
    if (failedJobs.empty()) return text;
    text += '\n';
    for (const int index : failedJobs) text += '\n' + jobs.At(index).sourcePath;
    return text;
}

void ShutdownComputer(platform::PowerControl& power) { power.PowerOff(); }

}  // namespace engine
