/*
 * Checks ComputeRunProgress against tables of cases, each expecting a Job percent and a run
 * percent, or none, from engine positions. The first table converts one Job at a time, varying its
 * clip, duration and position. The second converts several 100 s Jobs at once after some have
 * finished. Each case's description is printed when its expectation fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/ProgressUpdate.h"

namespace {

using engine::ComputeRunProgress;
using engine::RunProgress;

// One Job converting alone: currentJob is 1-based among count Jobs, the clip fields and duration
// fill the model::Job, and position is the engine's, counted from the start of the source.
struct ProgressCase {
    const char* what;
    int currentJob;
    int count;
    int clipVideo;
    double clipStart;
    double clipEnd;
    double duration;
    double position;
    std::optional<int> jobPercent;
    std::optional<int> runPercent;
};

// An unknown duration or position; the cases expect either clip-based figures or none from it.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// An expected figure of none, which the case names read as leaving that bar as it was.
constexpr std::nullopt_t kLeave = std::nullopt;

// Example: Job 2 of 2 at position 74 of 200 gives 37 %, and the run bar gives 68 because the
// finished first Job counts whole: (1 + 0.37) / 2 = 0.685, truncated. A clip from 100 to 200 at
// position 150 gives (150 − 100) / 100 = 50 %.
const ProgressCase kCases[] = {
    {"37 % of the first of two Jobs", 1, 2, 0, 0, 200, 200, 74, 37, 18},
    {"37 % of the second of two Jobs", 2, 2, 0, 0, 200, 200, 74, 37, 68},
    {"the first Job's run percent halves", 1, 2, 0, 0, 100, 100, 100, 100, 50},
    {"the end of the second Job", 2, 2, 0, 0, 100, 100, 100, 100, 100},
    {"third of three at 50 %", 3, 3, 0, 0, 10, 10, 5, 50, 82},
    {"truncated, never rounded", 1, 1, 0, 0, 3, 3, 2, 66, 66},
    // The engine counts from the start of the source; a clip from its own start.
    {"a clip counts from its start", 1, 1, 1, 100, 200, 400, 150, 50, 50},
    {"a later piece of a split clip", 1, 1, 1, 100, 400, 400, 250, 50, 50},
    {"before the clip's start", 1, 1, 1, 100, 200, 400, 50, kLeave, kLeave},
    {"past the clip's end", 1, 1, 1, 100, 200, 400, 201, kLeave, kLeave},
    {"a clip of a source of unknown length", 1, 1, 1, 10, 20, kNaN, 15, 50, 50},
    {"a source of unknown length", 1, 1, 0, 0, 0, kNaN, 15, kLeave, kLeave},
    {"a negative duration", 1, 1, 0, 0, 0, -100, 15, kLeave, kLeave},
    {"past a whole Job", 1, 1, 0, 0, 100, 100, 100.5, kLeave, kLeave},
    {"no position known", 1, 1, 0, 0, 100, 100, -1.0, kLeave, kLeave},
    {"position 0", 1, 1, 0, 0, 100, 100, 0.0, kLeave, kLeave},
    {"not a number", 1, 1, 0, 0, 100, 100, kNaN, kLeave, kLeave},
    {"a tiny start leaves both bars", 1, 1, 0, 0, 1000, 1000, 1, kLeave, kLeave},
    {"a Job bar under 1 % per Job leaves the run bar", 1, 3, 0, 0, 100, 100, 2, 2, kLeave},
    {"the second of three keeps its run share", 2, 3, 0, 0, 100, 100, 0.5, kLeave, 33},
    {"a Job of length 0", 1, 1, 0, 0, 0, 0, 1, kLeave, kLeave},
};

TEST(ProgressUpdateTest, FiguresFollowTheEnginePosition) {
    for (const ProgressCase& c : kCases) {
        model::Job job;
        job.clipVideo = c.clipVideo;
        job.clipStart = c.clipStart;
        job.clipEnd = c.clipEnd;
        job.duration = c.duration;
        // One Job at a time: the Jobs before the current one have finished.
        const engine::ConvertingPosition current[] = {{job, c.position}};
        // currentJob − 1 turns the 1-based index into the count of finished Jobs.
        const RunProgress figures = ComputeRunProgress(c.currentJob - 1, c.count, current);
        EXPECT_EQ(figures, (RunProgress{.jobPercent = c.jobPercent, .runPercent = c.runPercent})) << c.what;
    }
}

}  // namespace

namespace {

using engine::ComputeRunProgress;
using engine::ConvertingPosition;

// clipEnd is set to the duration so that the Job's span is the whole source.
model::Job JobOf(double duration) {
    model::Job job;
    job.duration = duration;
    job.clipEnd = duration;
    return job;
}

// Finished Jobs count whole toward the run bar; each entry of positions is one converting Job, and
// -1 means it has no position yet.
struct SeveralCase {
    const char* what;
    int finished;
    int count;
    std::vector<double> positions;   // of 100 s Jobs, in the order they started
    std::optional<int> jobPercent;
    std::optional<int> runPercent;
};

// Example: 2 finished of 4, plus one Job at 40 and one without a position, gives (2 + 0.4) / 4 =
// 60 % on the run bar and no Job bar, since the Job bar follows only the Job started last.
const SeveralCase kSeveralCases[] = {
    {"two of four at 50 and 30 %", 0, 4, {50, 30}, 30, 19},
    {"the Job bar is the Job started last", 1, 4, {90, 10}, 10, 49},
    {"one converting Job without a position yet", 2, 4, {40, -1}, kLeave, 60},
    {"no position at all leaves both bars", 2, 4, {-1, -1}, kLeave, kLeave},
    {"nothing converting", 3, 4, {}, kLeave, kLeave},
    {"the last two at their end", 2, 4, {100, 100}, 100, 100},
};

TEST(ProgressUpdateTest, SeveralJobsAtOnceShareTheRunBar) {
    for (const SeveralCase& c : kSeveralCases) {
        std::vector<model::Job> jobs(c.positions.size(), JobOf(100));
        std::vector<ConvertingPosition> converting;
        // Each ConvertingPosition pairs a Job with the position at the same index.
        for (std::size_t i = 0; i < jobs.size(); ++i) converting.push_back({jobs[i], c.positions[i]});
        EXPECT_EQ(ComputeRunProgress(c.finished, c.count, converting), (RunProgress{.jobPercent = c.jobPercent, .runPercent = c.runPercent}))
            << c.what;
    }
}

}  // namespace
