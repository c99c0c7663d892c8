// The body of the conversion thread: RunBatch converts the JobList in list
// order and ends the run. BatchRunner starts one such thread per run.
#pragma once

#include <string>
#include <vector>

#include "app/RunState.h"
#include "app/Settings.h"
#include "engine/EngineExchange.h"
#include "engine/RunHost.h"
#include "model/JobList.h"
#include "platform/PowerControl.h"

namespace engine {

// How a run went, for hosts that report more than the end-of-run message
// (the command line's exit status) and for tests.
struct RunSummary {
    bool refused = false;           // an engine already ran: nothing was done, no end of run
    bool stopped = false;           // Stop ended the run
    std::vector<int> convertedJobs; // 0-based indexes, in list order
    std::vector<int> failedJobs;
    std::vector<int> skippedJobs;   // by the overwrite rule
};

// Everything one run works with. The list must not change during the run
// (the list commands refuse while a run is alive).
struct RunContext {
    const model::JobList& jobs;
    app::ConversionState& state;
    const app::Settings& settings;   // OverWriteType, read at each Job
    EngineExchange& exchange;        // the conversion thread's own
    RunHost& host;
    platform::PowerControl& power;
};

// Conversion thread. Refuses (with the engine-busy message) while an engine
// runs; otherwise converts every Job that passes the overwrite rule until the
// list ends or Stop is pressed, then ends the run: the progress timer stops,
// currentJob goes back to 0, both bars go to 100, and the computer is powered
// off when the host asks for it, else the end-of-run message is shown.
RunSummary RunBatch(RunContext& context);

// "Complete!", followed, when Jobs failed, by a blank line and the source
// path of each failed Job on its own line.
std::string EndOfRunText(const model::JobList& jobs, const std::vector<int>& failedJobs);

// Asks the platform to power off; nothing is shown whatever the result.
void ShutdownComputer(platform::PowerControl& power);

}  // namespace engine
