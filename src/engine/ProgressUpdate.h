// The figures of the two progress bars during a run, from the engine's
// position in vprog.dat. A pure function, so every case can be tested
// without a window or an engine.
#pragma once

#include "engine/RunEvents.h"
#include "model/Job.h"

namespace engine {

// currentJob is 1-based and between 1 and jobCount; job is that Job.
// position is the engine's position in seconds from the start of the source
// (-1.0 when none is known); a clip Job's progress is measured from the
// clip's start against the clip's length (the pieces of a split clip too),
// any other Job's against its duration.
RunProgress ComputeProgress(int currentJob, int jobCount, const model::Job& job, double position);

}  // namespace engine
