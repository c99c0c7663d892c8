// What a batch run tells its front ends as it goes: the run and each Job
// starting, the progress of both, the overwrite question, each Job's end
// with its JobResult and the run's end with its RunSummary.
//
// Threads: published from the run's conversion thread and from its progress
// clock, one at a time (EventChannel.h). A listener returns quickly; it
// answers a question at any time later, from any thread.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/JobResult.h"

namespace engine {

// One Job the run converted or tried to, and how that ended.
struct JobReport {
    int index;   // 0-based
    JobResult result;
};

// The Job of row `index` is not converted, and why ("already exists").
struct JobSkipped {
    int index;
    std::string reason;
};

// How a run went.
struct RunSummary {
    bool refused = false;           // an engine already ran: nothing was done
    bool stopped = false;           // Stop ended the run
    std::vector<int> convertedJobs; // complete, 0-based indexes in list order
    std::vector<int> failedJobs;    // failed, or their engine ended abnormally
    std::vector<int> cutShortJobs;  // ended early by Stop or a signal; what was written is kept
    std::vector<int> flawedJobs;    // converted with a problem (short, or without its video); kept
    std::vector<JobSkipped> skippedJobs;   // by the overwrite rule, in list order
    std::vector<JobReport> reports; // every Job converted or tried, in list order

    // Every Job the run was to convert is complete (skipped ones aside).
    bool AllComplete() const {
        return !refused && !stopped && failedJobs.empty() && cutShortJobs.empty() && flawedJobs.empty();
    }
};

struct RunStarted {
    int jobCount;
};

// The Job of row `index` (0-based) is about to be converted.
struct JobStarted {
    int index;
};

// The figures of the two bars; an empty one stays as it was. A bar is never
// set back to 0: a new Job's bar keeps the last value until its own percent
// is above 0. Both are 100 once the run has ended.
struct RunProgress {
    std::optional<int> jobPercent = {};
    std::optional<int> runPercent = {};
    // Media seconds converted per wall second over the run so far, 0 until
    // known, and the run's time left in seconds, when it can be told.
    double speed = 0.0;
    std::optional<double> secondsLeft = {};

    bool operator==(const RunProgress&) const = default;
};

// How far the Job of row `index` has come, for its row in the list.
struct JobProgress {
    int index;
    int percent;                 // 0 to 100
    double secondsDone = 0.0;    // media seconds of its span converted
    double framesPerSecond = 0.0;

    bool operator==(const JobProgress&) const = default;
};

// Whether an existing output may be replaced; the run waits for the answer.
// An answer of false, or a question dropped unanswered, keeps the file and
// skips the Job.
struct OverwriteQuestion {
    int index;
    std::string question;
    std::string caption;
    std::shared_ptr<std::promise<bool>> answer;

    void Answer(bool overwrite) const { answer->set_value(overwrite); }
};

struct JobEnded {
    int index;
    JobResult result;
};

// The last event of a run. `message` is what to tell the user: the engine-
// busy refusal, or the end-of-run text. A front end that powers the
// computer off at the end does so instead of showing it.
struct RunEnded {
    RunSummary summary;
    std::string message;
};

using RunEvent = std::variant<RunStarted, JobStarted, RunProgress, JobProgress, OverwriteQuestion, JobSkipped, JobEnded,
                              RunEnded>;

}  // namespace engine
