// The figures of the progress bars during a run, from the engines' positions
// in vprog.dat. Pure functions, so every case can be tested without a window
// or an engine.
#pragma once

#include <optional>
#include <span>

#include "engine/RunEvents.h"
#include "model/Job.h"

namespace engine {

// How far a Job has come when its engine reports `position`, in seconds from
// the start of the source (-1.0 when none is known); a clip Job's progress is
// measured from the clip's start against the clip's length (the pieces of a
// split clip too), any other Job's against its duration. None when the
// position says nothing about the Job (unknown, before its span, past it).
struct JobPoint {
    int percent;          // truncated, 0 to 100
    double secondsDone;   // of the span
};
std::optional<JobPoint> JobPointAt(const model::Job& job, double position);

// A Job that converts now, and its engine's position.
struct ConvertingPosition {
    const model::Job& job;
    double position;
};

// `finished` Jobs of `jobCount` have ended or were skipped; `converting`
// convert now, the last one started last. The Job bar is the last one's; the
// run bar gives each finished Job its share and each converting Job its
// share of its percent. Both are empty when no converting Job's position
// tells anything, and an empty one stays as it was (a figure of 0 too).
RunProgress ComputeRunProgress(int finished, int jobCount, std::span<const ConvertingPosition> converting);

}  // namespace engine
