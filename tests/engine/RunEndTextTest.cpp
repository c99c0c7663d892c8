/*
 * Tests EndOfRunText, the summary shown when a run ends. Fill gives each job a source path, and
 * Add files a JobResult into the RunSummary list matching its JobEnd and keeps its report. Each
 * EndCase sets the reports, skipped jobs and stop flag before the whole text is compared. Jobs
 * with neither a report nor a skip count as not started when the run was stopped, and the detail
 * lines follow list order, not report order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/RunEndText.h"

namespace {

using engine::JobEnd;

// Jobs whose sources are "/in/1.avi", "/in/2.avi", ...
void Fill(model::JobList& jobs, int count) {
    for (int i = 1; i <= count; ++i) {
        auto job = std::make_unique<model::Job>();
        job->sourcePath = "/in/" + std::to_string(i) + ".avi";
        jobs.Append(std::move(job));
    }
}

// Every result converted 30 s of a 60 s span, which is why the stopped jobs read 50% (30 of 60 s).
engine::JobResult Ended(JobEnd end, std::string reason = {}) {
    engine::JobResult result;
    result.end = end;
    result.reason = std::move(reason);
    result.convertedSeconds = 30;
    result.spanSeconds = 60;
    return result;
}

void Add(engine::RunSummary& run, int index, engine::JobResult result) {
    // Failed and EngineDied both count as failed. Any end other than Complete, Failed, EngineDied
    // or Flawed, such as Stopped, CutShort or StoppedElsewhere, counts as cut short.
    switch (result.end) {
        case JobEnd::Complete: run.convertedJobs.push_back(index); break;
        case JobEnd::Failed:
        case JobEnd::EngineDied: run.failedJobs.push_back(index); break;
        case JobEnd::Flawed: run.flawedJobs.push_back(index); break;
        default: run.cutShortJobs.push_back(index); break;
    }
    run.reports.push_back({index, std::move(result)});
}

struct EndCase {
    const char* name;
    int jobCount;
    std::vector<engine::JobReport> reports;
    std::vector<engine::JobSkipped> skipped;
    bool stopped;
    const char* text;
    // Lets gtest name a failing case by its name instead of dumping its bytes.
    friend void PrintTo(const EndCase& c, std::ostream* out) { *out << c.name; }
};

class EndOfRunTextTest : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfRunTextTest, CountsEachKindPresentAndListsWhatHappenedInListOrder) {
    const EndCase& c = GetParam();
    model::JobList jobs;
    Fill(jobs, c.jobCount);
    engine::RunSummary run;
    for (const engine::JobReport& report : c.reports) Add(run, report.index, report.result);
    run.skippedJobs = c.skipped;
    run.stopped = c.stopped;
    EXPECT_EQ(engine::EndOfRunText(jobs, run), c.text);
}

// A stopped or cut-short result can carry the path its partial output was kept as, and the detail
// line appends it.
engine::JobResult KeptAs(JobEnd end, std::string path) {
    engine::JobResult result = Ended(end);
    result.keptAs = std::move(path);
    return result;
}

// A note adds a detail line for a complete job without changing the Complete! heading.
engine::JobResult Noted(std::string note) {
    engine::JobResult result = Ended(JobEnd::Complete);
    result.note = std::move(note);
    return result;
}

// In EveryKind, 7 jobs give 2 complete, 1 flawed, 1 failed through EngineDied, 1 stopped and index
// 3 skipped. Index 6 has neither a report nor a skip, so it counts as not started because the run
// was stopped. The heading names only the kinds present, and complete jobs without a note get no
// detail line.
INSTANTIATE_TEST_SUITE_P(
    Runs, EndOfRunTextTest,
    ::testing::Values(
        EndCase{"EmptyList", 0, {}, {}, false, "Nothing to convert"},
        EndCase{"AllComplete", 2, {{0, Ended(JobEnd::Complete)}, {1, Ended(JobEnd::Complete)}}, {}, false,
                "Complete!"},
        EndCase{"OnlyJobFailed", 1, {{0, Ended(JobEnd::Failed, "no sound")}}, {}, false,
                "Finished: 1 failed\n\n/in/1.avi: failed: no sound"},
        EndCase{"EverythingSkipped", 2, {}, {{0, "already exists"}, {1, "already exists"}}, false,
                "Finished: 2 skipped\n\n/in/1.avi: skipped: already exists\n/in/2.avi: skipped: already exists"},
        EndCase{"StopBeforeTheFirstJob", 3, {}, {}, true, "Finished: 3 not started"},
        EndCase{"EveryKind", 7,
                {{0, Ended(JobEnd::Complete)},
                 {1, Ended(JobEnd::EngineDied, "the engine ended abnormally")},
                 {2, Ended(JobEnd::Flawed, "1.8 of 4.0 s")},
                 {4, KeptAs(JobEnd::Stopped, "/out/5 (incomplete).mp4")},
                 {5, Ended(JobEnd::Complete)}},
                {{3, "already exists"}},
                true,
                "Finished: 2 converted, 1 converted with a problem, 1 failed, 1 stopped, 1 skipped, 1 not started\n\n"
                "/in/2.avi: failed: the engine ended abnormally\n"
                "/in/3.avi: converted with a problem: 1.8 of 4.0 s\n"
                "/in/4.avi: skipped: already exists\n"
                "/in/5.avi: stopped at 50% (30 of 60 s); the incomplete output is kept as /out/5 (incomplete).mp4"},
        EndCase{"CutShortBySignalAndByAnotherProgram", 2,
                {{0, KeptAs(JobEnd::CutShort, "/out/1 (incomplete).mp4")}, {1, Ended(JobEnd::StoppedElsewhere)}},
                {}, false,
                "Finished: 2 stopped\n\n"
                "/in/1.avi: cut short by a signal at 50% (30 of 60 s); the incomplete output is kept as "
                "/out/1 (incomplete).mp4\n"
                "/in/2.avi: stopped by another program at 50% (30 of 60 s)"},
        // Converting a short leftover again is still a complete Job, but said.
        EndCase{"CompleteWithANote", 1, {{0, Noted("existing file was shorter than asked, converted again")}}, {},
                false, "Complete!\n\n/in/1.avi: existing file was shorter than asked, converted again"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
