/*
 * Gives a Job's span, where that span starts in the source, and whether an output's length covers
 * it.
 */
#include "engine/JobResult.h"

#include <cmath>

namespace engine {

double SpanSeconds(const model::Job& job) {
    const double span = job.clipVideo == 1 ? job.clipEnd - job.clipStart : job.duration;
    return std::isfinite(span) && span > 0.0 ? span : 0.0;
}

double SpanStart(const model::Job& job) { return job.clipVideo == 1 ? job.clipStart : 0.0; }

// For 200 s asked, the limit is 200 - 1 - 2 = 197, so 197 s or more counts as whole.
bool IsWholeLength(double length, double asked) {
    return length >= asked - kWholeSlackSeconds - kWholeSlackShare * asked;
}

}  // namespace engine
