#include "engine/ProgressUpdate.h"

#include "engine/JobResult.h"

namespace engine {

RunProgress ComputeProgress(int currentJob, int jobCount, const model::Job& job, double position) {
    const double length = SpanSeconds(job);
    const double converted = position - SpanStart(job);
    // Written so that NaN fails too.
    if (!(length > 0.0 && converted > 0.0 && converted <= length)) return {};

    const int jobPercent = static_cast<int>(100.0 / length * converted);
    const int runPercent = (currentJob - 1) * 100 / jobCount + jobPercent / jobCount;
    RunProgress figures;
    if (jobPercent != 0) figures.jobPercent = jobPercent;
    if (runPercent != 0) figures.runPercent = runPercent;
    return figures;
}

}  // namespace engine
