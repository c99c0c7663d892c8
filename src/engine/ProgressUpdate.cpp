/*
 * Turns engine positions into the percentages for the Job bar and the run bar, measured against
 * each Job's span.
 */
#include "engine/ProgressUpdate.h"

#include "engine/JobResult.h"

namespace engine {

std::optional<JobPoint> JobPointAt(const model::Job& job, double position) {
    const double length = SpanSeconds(job);
    const double converted = position - SpanStart(job);
    // Written so that NaN fails too.
    if (!(length > 0.0 && converted > 0.0 && converted <= length)) return std::nullopt;
    // A 200 s clip starting at 100 s, at position 150: 50 s done, 25 %.
    return JobPoint{static_cast<int>(100.0 / length * converted), converted};
}

RunProgress ComputeRunProgress(int finished, int jobCount, std::span<const ConvertingPosition> converting) {
    RunProgress figures;
    if (jobCount <= 0) return figures;
    bool told = false;
    int runPercent = finished * 100 / jobCount;
    std::optional<int> lastPercent;
    for (const ConvertingPosition& each : converting) {
        const std::optional<JobPoint> point = JobPointAt(each.job, each.position);
        // Only the last converting entry decides the Job bar; if its position tells nothing, the
        // bar stays as it was.
        lastPercent = point ? std::optional<int>(point->percent) : std::nullopt;
        if (!point) continue;
        told = true;
        // Integer shares: 3 of 8 finished gives 37, and a Job at 50 % adds 50 / 8 = 6, making 43.
        runPercent += point->percent / jobCount;
    }
    if (!told) return figures;
    if (lastPercent.value_or(0) != 0) figures.jobPercent = lastPercent;
    if (runPercent != 0) figures.runPercent = runPercent;
    return figures;
}

}  // namespace engine
