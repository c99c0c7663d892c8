// The body of the conversion thread: RunBatch converts the JobList in list
// order, one Job at a time or several at once, each in a conversion slot of
// its own. BatchRunner starts one such thread per run and ends the run.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/ConversionState.h"
#include "engine/EngineExchange.h"
#include "engine/EventChannel.h"
#include "engine/RunBoard.h"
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
    RunBoard& board;                   // which Jobs wait, convert, or have ended
    int slotCount = 1;                 // conversions at once, or model::kAutoConversions
    // Held while a question waits for its answer: slots ask one at a time.
    std::shared_ptr<std::mutex> questionTurn = std::make_shared<std::mutex>();
};

// How many slots a run may have: `slotCount`, or for the automatic count the
// number of processors (at least 1 either way).
int MostSlots(int slotCount);

// The exchange folder of slot `slot` (1-based): the first slot uses the
// converter's exchange folder itself, so a run of one Job at a time runs its
// engines exactly as it always has; every other slot has a folder of its own
// inside it, created when missing.
std::string SlotExchangeFolder(int slot);

// Conversion thread. Refuses (summary.refused) while an engine runs;
// otherwise announces the run and converts every Job that passes the
// overwrite rule until the list ends or Stop is pressed, announcing each
// Job's start and end. With several slots a Job starts as soon as a slot is
// free; a split Job's pieces are converted in order in one slot; a disc is
// read by one slot at a time; the overwrite question is asked one at a time
// while the other slots go on. The automatic count starts with one slot and
// adds one while the engines leave processors idle (SlotGrowth.h).
// The overwrite rule looks at a Job's output, or at
// each piece of a split Job. Under the skip rule an existing file is kept
// only when it is whole: when the asked length is unknown, the file cannot
// be measured, or its measured length reaches the asked one
// (IsWholeLength); a shorter one, left by a run that was cut short, is
// converted again, and the Job's result notes it. A Job that is not written
// is announced as JobSkipped with the reason. Ending the run is the caller's.
RunSummary RunBatch(RunContext& context);


}  // namespace engine
