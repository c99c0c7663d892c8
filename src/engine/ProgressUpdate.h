// The figures of the two progress bars during a run, from the engine's
// position in vprog.dat. A pure function, so every case can be tested
// without a window or an engine.
#pragma once

#include <optional>

#include "model/Job.h"

namespace engine {

// What one tick of the progress timer sets; an empty figure leaves its bar
// as it is. A bar is never set to 0: a new Job's bar keeps the previous
// value until its own percent is above 0.
struct ProgressFigures {
    std::optional<int> jobPercent;
    std::optional<int> runPercent;

    bool operator==(const ProgressFigures&) const = default;
};

// currentJob is 1-based and between 1 and jobCount; job is that Job.
// position is the engine's position in seconds from the start of the source
// (-1.0 when none is known); a clip Job's progress is measured from the
// clip's start against the clip's length (the pieces of a split clip too),
// any other Job's against its duration.
ProgressFigures ComputeProgress(int currentJob, int jobCount, const model::Job& job, double position);

}  // namespace engine
