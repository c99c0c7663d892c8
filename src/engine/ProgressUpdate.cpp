#include "engine/ProgressUpdate.h"

namespace engine {

ProgressFigures ComputeProgress(int currentJob, int jobCount, const model::Job& job, double position) {
    double length = job.clipVideo == 1 ? job.clipEnd - job.clipStart : job.duration;
    if (position > length) length = job.duration;
    // Written so that NaN fails too.
    if (!(position > 0.0 && position <= length)) return {};

    const int jobPercent = static_cast<int>(100.0 / length * position);
    const int runPercent = (currentJob - 1) * 100 / jobCount + jobPercent / jobCount;
    ProgressFigures figures;
    if (jobPercent != 0) figures.jobPercent = jobPercent;
    if (runPercent != 0) figures.runPercent = runPercent;
    return figures;
}

}  // namespace engine
