// The body of the conversion thread: RunBatch converts the JobList in list
// order and ends the run. BatchRunner starts one such thread per run.
#pragma once

#include <string>
#include <vector>

#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/JobResult.h"
#include "engine/RunHost.h"
#include "model/JobList.h"
#include "model/Settings.h"
#include "platform/PowerControl.h"

namespace engine {

// One Job the run converted or tried to, and how that ended.
struct JobReport {
    int index;   // 0-based
    JobResult result;
};

// How a run went, for hosts that report more than the end-of-run message
// (the command line's exit status) and for tests.
struct RunSummary {
    bool refused = false;           // an engine already ran: nothing was done, no end of run
    bool stopped = false;           // Stop ended the run
    std::vector<int> convertedJobs; // complete, 0-based indexes in list order
    std::vector<int> failedJobs;    // failed, or their engine ended abnormally
    std::vector<int> cutShortJobs;  // ended early by Stop or a signal; what was written is kept
    std::vector<int> flawedJobs;    // converted with a problem (short, or without its video); kept
    std::vector<int> skippedJobs;   // by the overwrite rule
    std::vector<JobReport> reports; // every Job converted or tried, in list order

    // Every Job the run was to convert is complete (skipped ones aside).
    bool AllComplete() const {
        return !refused && !stopped && failedJobs.empty() && cutShortJobs.empty() && flawedJobs.empty();
    }
};

// Everything one run works with. The list must not change during the run
// (the list commands refuse while a run is alive).
struct RunContext {
    const model::JobList& jobs;
    engine::ConversionState& state;
    const model::Settings& settings;   // OverWriteType, read at each Job
    EngineExchange& exchange;        // the conversion thread's own
    RunHost& host;
    platform::PowerControl& power;
};

// Conversion thread. Refuses (with the engine-busy message) while an engine
// runs; otherwise converts every Job that passes the overwrite rule until the
// list ends or Stop is pressed, then ends the run. The overwrite rule looks
// at a Job's output, or at each piece of a split Job. Under the skip rule an
// existing file is kept only when it is whole: when the asked length is
// unknown, the file cannot be measured, or its measured length reaches the
// asked one (IsWholeLength); a shorter one, left by a run that was cut
// short, is converted again. At the end of the run the progress timer
// stops, currentJob goes back to 0, both bars go to 100, and the computer is powered
// off when the host asks for it, else the end-of-run message is shown.
RunSummary RunBatch(RunContext& context);

// "Complete!", followed, when a Job did not complete, by a blank line and a
// line for each such Job: its source path, then why it failed, what is wrong
// with its output, or how much of it was converted before Stop (the
// converter's or another program's) or a signal cut it short.
std::string EndOfRunText(const model::JobList& jobs, const RunSummary& summary);

// Asks the platform to power off; nothing is shown whatever the result.
void ShutdownComputer(platform::PowerControl& power);

}  // namespace engine
