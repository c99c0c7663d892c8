// The body of the conversion thread: RunBatch converts the JobList in list
// order. BatchRunner starts one such thread per run and ends the run.
#pragma once

#include <string>

#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/EventChannel.h"
#include "engine/RunEvents.h"
#include "model/JobList.h"
#include "model/Settings.h"

namespace engine {

// Everything one run works with. The list must not change during the run
// (the list commands refuse while a run is alive).
struct RunContext {
    const model::JobList& jobs;
    engine::ConversionState& state;
    const model::Settings& settings;   // overWriteType, read at each Job
    EngineExchange& exchange;          // the conversion thread's own
    EventChannel<RunEvent>& events;
};

// Conversion thread. Refuses (summary.refused) while an engine runs;
// otherwise announces the run and converts every Job that passes the
// overwrite rule until the list ends or Stop is pressed, announcing each
// Job's start and end. The overwrite rule looks at a Job's output, or at
// each piece of a split Job. Under the skip rule an existing file is kept
// only when it is whole: when the asked length is unknown, the file cannot
// be measured, or its measured length reaches the asked one
// (IsWholeLength); a shorter one, left by a run that was cut short, is
// converted again, and the Job's result notes it. A Job that is not written
// is announced as JobSkipped with the reason. Ending the run is the caller's.
RunSummary RunBatch(RunContext& context);

}  // namespace engine
