/*
 * Tests engine::BatchRunner against the fake converter engine. The fixture fills a JobList with
 * jobs for fake sources. Convert starts a run on a thread of its own, and WaitForEnd waits for it
 * to finish. The RecordingRunListener subscribed in the constructor records the events the runner
 * sends: start, select, end, skip, ask, the two bars and the final message. Tests then compare the
 * engine runs, the output files, the shared ConversionState and the LastRun summary with what the
 * run should have done. Stop and outside control commands are sent from the test thread while a
 * scripted engine holds a job.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "RecordingRunListener.h"
#include "RunnerFixture.h"
#include "SleepingProcess.h"
#include "engine/BatchRunner.h"
#include "engine/ConversionState.h"
#include "model/Presets.h"
#include "model/ProfileRows.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ProcessorUse.h"

namespace fs = std::filesystem;
using namespace runner_testing;
using namespace std::chrono_literals;
using Calls = std::vector<std::string>;

namespace {

// Owns the job list, the conversion state, the settings and the listener that the runner works on.
// The runner only holds them, so tests change settings and jobs directly before Run.
class BatchRunnerTest : public FakeEngineTest {
protected:
    // One Job at a time unless a test says otherwise: the order of the
    // engine runs is then the list's.
    BatchRunnerTest() {
        settings.ConversionsAtOnce = 1;
        // std::ref subscribes this very listener, so the test reads the same object the runner
        // writes its events to.
        runner.Subscribe(std::ref(host));
    }

    // A Job of the preset for a fake source of `duration` seconds, written
    // to the output folder as NAME.FORMAT.
    model::Job& AddJob(const std::string& name, double duration, int preset = 0) {
        auto job = std::make_unique<model::Job>();
        job->sourcePath = Source(name + ".avi", duration);
        job->duration = duration;
        job->clipEnd = duration;
        job->videoWidth = 640;
        job->videoHeight = 480;
        // The preset fills in the output format among the other new-job settings. In these tests
        // preset 0 gives mp4 and preset 3 gives mp3, and outputPath's extension follows from it.
        model::ApplyNewJobSettings(*job, preset, model::InitialProfileRows());
        job->outputPath = output.Slash() + name + "." + job->outputFormat;
        jobs.Append(std::move(job));
        // Returns the Job as stored in the list, so a test can still change it before Run.
        return jobs.At(jobs.Count() - 1);
    }

    // Sets clipVideo to 1, so the clip's own start is used. Tests that want the whole source set
    // it back to 0 on the returned Job.
    model::Job& AddClipJob(const std::string& name, double duration, double clipStart, double clipEnd,
                           const std::string& split) {
        model::Job& job = AddJob(name, duration);
        job.clipVideo = 1;
        job.clipStart = clipStart;
        job.clipEnd = clipEnd;
        job.split = split;
        return job;
    }

    // Convert only starts the run. WaitForEnd blocks until it ends, so every check after Run sees
    // the finished run.
    void Run() {
        runner.Convert();
        runner.WaitForEnd();
    }

    // Waits (at most 20 s) until a holding engine waits for Job `number`.
    bool WaitForHoldingEngineOfJob(int number) {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < giveUp) {
            // The fake engine creates engine_waiting.txt once it holds. state.currentJob counts
            // jobs from 1 while a run is going, so job "job3" is number 3.
            if (fs::exists(home / "engine_waiting.txt")) return state.currentJob == number;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // Indexes in the list of the jobs the last run skipped, in the order LastRun holds them.
    std::vector<int> SkippedJobs() const {
        std::vector<int> skipped;
        for (const engine::JobSkipped& job : runner.LastRun().skippedJobs) skipped.push_back(job.index);
        return skipped;
    }

    // The three events every run ends with: both bars full, then the final message.
    Calls EndOfRun(const std::string& message) { return {"run bar 100", "job bar 100", "message " + message}; }

    // The recorded events without the bars, which move with the progress
    // clock's timing, but with the full bars at the end.
    Calls Steps() const {
        Calls steps;
        for (const std::string& call : host.Calls()) {
            // A bar event is dropped unless it reads 100. For example "job bar 37" is dropped
            // while "run bar 100" stays. Every other event is kept.
            if (!call.ends_with(" bar 100") && call.find(" bar ") != std::string::npos) continue;
            steps.push_back(call);
        }
        return steps;
    }

    model::JobList jobs;
    engine::ConversionState state;
    model::Settings settings;
    RecordingRunListener host;
    // Declared after jobs, state and settings, so it is built after them and destroyed before
    // them.
    engine::BatchRunner runner{jobs, state, settings};
};

// With one conversion at a time, jobs are selected, converted and ended in list order. After the
// run, currentJob is back to 0, stopFlag is 1 and runAlive is false.
TEST_F(BatchRunnerTest, JobsAreConvertedInListOrderAndTheRunEndsComplete) {
    AddJob("a", 30);
    AddJob("b", 20, 3);
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"convert -> a.mp4", "convert -> b.mp3"}));
    EXPECT_TRUE(fs::exists(output / "a.mp4"));
    EXPECT_TRUE(fs::exists(output / "b.mp3"));
    EXPECT_EQ(Steps(), (Calls{"start 2", "select 0", "end 0", "select 1", "end 1", "run bar 100", "job bar 100",
                              "message Complete!"}));
    EXPECT_EQ(runner.LastRun().convertedJobs, (std::vector<int>{0, 1}));
    EXPECT_EQ(state.currentJob, 0);
    EXPECT_EQ(state.stopFlag, 1);
    EXPECT_FALSE(state.runAlive);
}

// One split case: the source length, whether the clip's own start is used, the clip bounds, the
// split text and the engine runs expected. PrintTo gives a failing case its name.
struct PieceCase {
    const char* name;
    double duration;
    int clipVideo;
    double clipStart;
    double clipEnd;
    const char* split;
    Calls runs;
    std::optional<double> storedDuration = std::nullopt;   // what the Job claims, when not the source's length
    const char* problem = nullptr;   // what is wrong with the pieces, when something is
    friend void PrintTo(const PieceCase& c, std::ostream* out) { *out << c.name; }
};

class PieceSequenceTest : public BatchRunnerTest, public ::testing::WithParamInterface<PieceCase> {};

// Each piece after the first starts where the piece before it was measured to end. The identify
// run after each convert gives that end.
TEST_P(PieceSequenceTest, SplitJobsMeasureEachPieceAndStartTheNextWhereItEnded) {
    const PieceCase& c = GetParam();
    model::Job& job = AddClipJob("a", c.duration, c.clipStart, c.clipEnd, c.split);
    job.clipVideo = c.clipVideo;
    if (c.storedDuration) job.duration = *c.storedDuration;
    Run();

    EXPECT_EQ(EngineRuns(), c.runs);
    // A piece that starts at the end of the source finds nothing to convert:
    // not a failure.
    if (c.problem) {
        EXPECT_EQ(host.Calls("message "),
                  Calls{"Finished: 1 converted with a problem\n\n" + jobs.At(0).sourcePath + ": converted with a problem: " +
                        c.problem});
        EXPECT_EQ(runner.LastRun().flawedJobs, std::vector<int>{0});
    } else {
        EXPECT_EQ(host.Calls("message "), Calls{"Complete!"});
        EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{0});
    }
}

// For example, 100 to 400 s in 120 s pieces starts at 100, 220 and 340, and the last piece gets
// the 60 s still left. A split written as " 00:02:00 " works like "00:02:00". With a stored 1e9 s,
// pieces go on at 0, 5 and 10 s until the one starting at 12 s finds nothing. That piece is not
// identified, and 12 of 1e9 s is the problem reported. "Not split" converts the clip once into
// a.mp4 with no piece suffix.
INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceSequenceTest,
    ::testing::Values(
        PieceCase{"ClipOf300sIn120sPieces", 600, 1, 100, 400, "00:02:00",
                  {"convert -ss 100.000000 -endpos 00:02:00 -> a_clip_1.mp4", "identify a_clip_1.mp4",
                   "convert -ss 220.000000 -endpos 00:02:00 -> a_clip_2.mp4", "identify a_clip_2.mp4",
                   "convert -ss 340.000000 -endpos 60.000000 -> a_clip_3.mp4", "identify a_clip_3.mp4"}},
        // Piece 1 holds the whole source: no piece starts at its end.
        PieceCase{"Whole500sSourceSplitAtTenMinutes", 500, 0, 0, 500, "00:10:00",
                  {"convert -ss 0 -endpos 00:10:00 -> a_clip_1.mp4", "identify a_clip_1.mp4"}},
        PieceCase{"Whole500sSourceIn120sPieces", 500, 0, 0, 500, " 00:02:00 ",
                  {"convert -ss 0 -endpos 00:02:00 -> a_clip_1.mp4", "identify a_clip_1.mp4",
                   "convert -ss 120.000000 -endpos 00:02:00 -> a_clip_2.mp4", "identify a_clip_2.mp4",
                   "convert -ss 240.000000 -endpos 00:02:00 -> a_clip_3.mp4", "identify a_clip_3.mp4",
                   "convert -ss 360.000000 -endpos 00:02:00 -> a_clip_4.mp4", "identify a_clip_4.mp4",
                   "convert -ss 480.000000 -endpos 00:02:00 -> a_clip_5.mp4", "identify a_clip_5.mp4"}},
        PieceCase{"SplitLongerThanTheClip", 500, 1, 50, 150, "00:10:00",
                  {"convert -ss 50.000000 -endpos 00:10:00 -> a_clip_1.mp4", "identify a_clip_1.mp4"}},
        PieceCase{"ClipOfExactlyTwoPieces", 600, 1, 0, 240, "00:02:00",
                  {"convert -ss 0.000000 -endpos 00:02:00 -> a_clip_1.mp4", "identify a_clip_1.mp4",
                   "convert -ss 120.000000 -endpos 120.000000 -> a_clip_2.mp4", "identify a_clip_2.mp4"}},
        // A stored duration is not trusted: the pieces go on until the engine
        // finds nothing left of the 12 s source, which is far short of it.
        PieceCase{"DurationFarTooLong", 12, 0, 0, 12, "00:00:05",
                  {"convert -ss 0 -endpos 00:00:05 -> a_clip_1.mp4", "identify a_clip_1.mp4",
                   "convert -ss 5.000000 -endpos 00:00:05 -> a_clip_2.mp4", "identify a_clip_2.mp4",
                   "convert -ss 10.000000 -endpos 00:00:05 -> a_clip_3.mp4", "identify a_clip_3.mp4",
                   "convert -ss 12.000000 -endpos 00:00:05 -> a_clip_4.mp4"},
                  1e9, "12.0 of 1000000000.0 s"},
        PieceCase{"DurationNotANumber", 12, 0, 0, 12, "00:00:05",
                  {"convert -ss 0 -endpos 00:00:05 -> a_clip_1.mp4", "identify a_clip_1.mp4",
                   "convert -ss 5.000000 -endpos 00:00:05 -> a_clip_2.mp4", "identify a_clip_2.mp4",
                   "convert -ss 10.000000 -endpos 00:00:05 -> a_clip_3.mp4", "identify a_clip_3.mp4",
                   "convert -ss 12.000000 -endpos 00:00:05 -> a_clip_4.mp4"},
                  std::numeric_limits<double>::quiet_NaN()},
        PieceCase{"NotSplitClip", 600, 1, 10, 70, "Not split",
                  {"convert -ss 10.000000 -endpos 60.000000 -> a.mp4"}}),
    [](const auto& info) { return info.param.name; });

// A piece whose length cannot be read leaves the next start unknown. The job fails after piece 1,
// and job b still converts.
TEST_F(BatchRunnerTest, APieceThatCannotBeMeasuredEndsTheJobAfterPieceOneAsFailed) {
    AddClipJob("a", 600, 0, 300, "00:02:00");
    AddJob("b", 10);
    // Piece 1 is written but holds nothing the identify run can read.
    Script({"nooutput a.avi"});
    // This file exists so that the job reaches the measuring step rather than failing because no
    // output was written.
    WriteText(output / "a_clip_1.mp4", "unreadable");
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"convert -ss 0.000000 -endpos 00:02:00 -> a_clip_1.mp4",
                                   "identify a_clip_1.mp4", "convert -> b.mp4"}));
    // Only the first piece of the clip exists: the Job failed.
    EXPECT_EQ(runner.LastRun().failedJobs, std::vector<int>{0});
    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{1});
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 converted, 1 failed\n\n" + jobs.At(0).sourcePath +
                    ": failed: its first piece could not be measured, so the pieces after it were not converted"});
}

// Five 60 s jobs, with job3 held by the fake at 30 s. Stop has ended the engine by the time it
// returns. job3's partial output is renamed with "(incomplete)", job4 and job5 never start, and
// job3 counts as cut short rather than failed.
TEST_F(BatchRunnerTest, StopDuringTheThirdOfFiveJobsEndsTheRunWithCountsAndKeepsTheOutputAsIncomplete) {
    for (const char* name : {"job1", "job2", "job3", "job4", "job5"}) AddJob(name, 60);
    Script({"hold job3"});
    runner.Convert();
    ASSERT_TRUE(WaitForHoldingEngineOfJob(3));
    runner.Stop();
    EXPECT_FALSE(engine::IsEngineRunning());
    runner.WaitForEnd();

    EXPECT_EQ(EngineRuns(), (Calls{"convert -> job1.mp4", "convert -> job2.mp4", "convert -> job3.mp4"}));
    EXPECT_EQ(host.Calls("select "), (Calls{"0", "1", "2"}));
    const Calls calls = Steps();
    // The Job Stop cut short keeps what was written under a name that says
    // so, and is not shown as done.
    const fs::path kept = output / "job3 (incomplete).mp4";
    EXPECT_EQ(Calls(calls.end() - 3, calls.end()),
              EndOfRun("Finished: 2 converted, 1 stopped, 2 not started\n\n" + jobs.At(2).sourcePath +
                       ": stopped at 50% (30 of 60 s); the incomplete output is kept as " + kept.string()));
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_FALSE(fs::exists(output / "job3.mp4"));
    EXPECT_TRUE(runner.LastRun().stopped);
    EXPECT_TRUE(runner.LastRun().failedJobs.empty());
    EXPECT_EQ(runner.LastRun().convertedJobs, (std::vector<int>{0, 1}));
    EXPECT_EQ(runner.LastRun().cutShortJobs, std::vector<int>{2});
    EXPECT_FALSE(runner.LastRun().AllComplete());
}

// The deaf engine ignores the stop command. Stop still ends it before returning, the job counts as
// stopped and not failed, and "after" never starts.
TEST_F(BatchRunnerTest, StopEndsAnEngineThatIgnoresIt) {
    AddJob("deaf", 60);
    AddJob("after", 60);
    Script({"deaf deaf"});
    runner.Convert();
    ASSERT_TRUE(WaitForHoldingEngineOfJob(1));
    runner.Stop();
    EXPECT_FALSE(engine::IsEngineRunning());
    runner.WaitForEnd();

    EXPECT_EQ(EngineRuns(), Calls{"convert -> deaf.mp4"});
    EXPECT_TRUE(runner.LastRun().failedJobs.empty());
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 stopped, 1 not started\n\n" + jobs.At(0).sourcePath + ": stopped at 50% (30 of 60 s)"});
}

// However soon Stop follows Convert, the run must end stopped with nothing converted.
TEST_F(BatchRunnerTest, StopRightAfterConvertIsNotUndoneByTheStartingRun) {
    AddJob("a", 60);
    Script({"hold a"});
    runner.Convert();
    // Cleared before Convert returns, so the conversion thread has nothing
    // left to clear that a Stop from here on could have set.
    EXPECT_EQ(state.stopFlag, 0);
    runner.Stop();
    runner.WaitForEnd();

    EXPECT_TRUE(runner.LastRun().stopped);
    EXPECT_TRUE(runner.LastRun().convertedJobs.empty());
    // Whether the Job was reached before the Stop is a race; nothing of it is done.
    const Calls messages = host.Calls("message ");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0] == "Finished: 1 not started" ||
                messages[0].starts_with("Finished: 1 stopped\n\n" + jobs.At(0).sourcePath + ": stopped at 0% (0 of 60 s)"))
        << messages[0];
}

// Without a run, Stop writes no command file and only sets stopFlag.
TEST_F(BatchRunnerTest, StopWithoutARunDoesNothing) {
    runner.Stop();
    EXPECT_FALSE(fs::exists(home / "vctrl.dat"));
    EXPECT_EQ(state.stopFlag, 1);
}

// b's old output and AskBeforeOverwrite make the run ask between a's and b's engine runs. During
// the question no engine runs, the state still reads Converting, and a second Convert returns
// false. The question gets no yes here, so b is skipped and the state is Idle afterwards.
TEST_F(BatchRunnerTest, TheWholeRunCountsAsConvertingAndConvertIsRefusedMeanwhile) {
    AddJob("a", 60);
    AddJob("b", 60);
    WriteText(output / "b.mp4", "old");
    settings.OverWriteType = model::AskBeforeOverwrite;
    // The question comes between two engine runs: no engine runs then.
    host.whileAsking = [&] {
        EXPECT_FALSE(engine::IsEngineRunning());
        EXPECT_EQ(engine::GetRunState(state), model::RunState::Converting);
        EXPECT_FALSE(runner.Convert());
    };
    Run();

    EXPECT_EQ(host.Calls("message "), Calls{"Finished: 1 converted, 1 skipped\n\n" + jobs.At(1).sourcePath +
                                            ": skipped: already exists and was kept as asked"});
    EXPECT_EQ(EngineRuns(), Calls{"convert -> a.mp4"});
    EXPECT_EQ(engine::GetRunState(state), model::RunState::Idle);
}

// Only b's output exists, and the one queued answer is false. b alone is skipped with its reason,
// while a and c are selected and converted.
TEST_F(BatchRunnerTest, OverwriteQuestionAnsweredCancelSkipsOnlyThatJob) {
    AddJob("a", 60);
    const std::string existing = AddJob("b", 60).outputPath;
    AddJob("c", 60);
    WriteText(existing, "old");
    settings.OverWriteType = model::AskBeforeOverwrite;
    host.QueueAnswers({false});
    Run();

    EXPECT_EQ(host.Calls("ask "), Calls{"Warning: File \"" + existing + "\" already exists. Overwrite?"});
    EXPECT_EQ(host.Calls("select "), (Calls{"0", "2"}));
    EXPECT_EQ(EngineRuns(), (Calls{"convert -> a.mp4", "convert -> c.mp4"}));
    EXPECT_EQ(SkippedJobs(), std::vector<int>{1});
    EXPECT_EQ(host.Calls("skip "), Calls{"1 already exists and was kept as asked"});
    EXPECT_EQ(host.Calls("message "), Calls{"Finished: 2 converted, 1 skipped\n\n" + jobs.At(1).sourcePath +
                                            ": skipped: already exists and was kept as asked"});
}

// A true answer lets the run convert over the old file after a single question.
TEST_F(BatchRunnerTest, OverwriteQuestionAnsweredOkConverts) {
    WriteText(AddJob("a", 60).outputPath, "old");
    settings.OverWriteType = model::AskBeforeOverwrite;
    host.QueueAnswers({true});
    Run();

    EXPECT_EQ(host.Calls("ask ").size(), 1u);
    EXPECT_EQ(EngineRuns(), Calls{"convert -> a.mp4"});
}

// SkipExisting identifies existing outputs instead of asking. a's 60 s output matches its 60 s
// source and c's unreadable file is kept. Only b, which has none, is converted.
TEST_F(BatchRunnerTest, OverwriteRuleThreeSkipsExistingOutputsWithoutAskingAndSaysWhy) {
    // A whole output (the fake engine's "LENGTH WIDTH HEIGHT") and a file the
    // engine cannot measure are kept.
    WriteText(AddJob("a", 60).outputPath, "60 320 240");
    AddJob("b", 60);
    WriteText(AddJob("c", 60).outputPath, "old");
    settings.OverWriteType = model::SkipExisting;
    Run();

    EXPECT_TRUE(host.Calls("ask ").empty());
    EXPECT_EQ(EngineRuns(), (Calls{"identify a.mp4", "convert -> b.mp4", "identify c.mp4"}));
    EXPECT_EQ(SkippedJobs(), (std::vector<int>{0, 2}));
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 converted, 2 skipped\n\n" + jobs.At(0).sourcePath + ": skipped: already exists\n" +
                    jobs.At(2).sourcePath + ": skipped: already exists"});
}

TEST_F(BatchRunnerTest, OverwriteRuleThreeNeverTakesWhatACutShortRunLeftForAFinishedFile) {
    AddJob("a", 60);
    Script({"cut a.avi"});
    Run();
    EXPECT_EQ(runner.LastRun().cutShortJobs, std::vector<int>{0});
    ASSERT_TRUE(fs::exists(output / "a (incomplete).mp4"));
    ASSERT_FALSE(fs::exists(output / "a.mp4"));

    // Clears the cut script and the run record, so the second run completes and its runs are
    // counted alone.
    Script({});
    settings.OverWriteType = model::SkipExisting;
    fs::remove(home / "engine_runs.txt");
    Run();
    EXPECT_EQ(EngineRuns(), Calls{"convert -> a.mp4"});
    EXPECT_EQ(testing_support::ReadText(output / "a.mp4"), "60 640 480\n");
    EXPECT_EQ(host.Calls("message ").back(), "Complete!");
}

// An existing 30 s output of a 60 s source is too short, so it is converted again. The run still
// counts as all complete, and the note follows "Complete!".
TEST_F(BatchRunnerTest, OverwriteRuleThreeConvertsAShorterExistingFileAgainAndSaysSo) {
    AddJob("a", 60);
    WriteText(output / "a.mp4", "30 640 480");
    settings.OverWriteType = model::SkipExisting;
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"identify a.mp4", "convert -> a.mp4"}));
    EXPECT_EQ(testing_support::ReadText(output / "a.mp4"), "60 640 480\n");
    EXPECT_TRUE(runner.LastRun().AllComplete());
    EXPECT_EQ(host.Calls("message "), Calls{"Complete!\n\n" + jobs.At(0).sourcePath +
                                            ": existing file was shorter than asked, converted again"});
}

// The cut script stops a at 30 of 60 s. The partial file is kept under the "(incomplete)" name and
// a counts as stopped. b converts as normal.
TEST_F(BatchRunnerTest, AConversionASignalCutShortIsKeptButNotShownAsDone) {
    AddJob("a", 60);
    AddJob("b", 60);
    Script({"cut a.avi"});
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"convert -> a.mp4", "convert -> b.mp4"}));
    const fs::path kept = output / "a (incomplete).mp4";
    EXPECT_EQ(testing_support::ReadText(kept), "30 640 480\n");
    EXPECT_FALSE(fs::exists(output / "a.mp4"));
    EXPECT_EQ(runner.LastRun().cutShortJobs, std::vector<int>{0});
    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{1});
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 converted, 1 stopped\n\n" + jobs.At(0).sourcePath +
                    ": cut short by a signal at 50% (30 of 60 s); the incomplete output is kept as " + kept.string()});
}

TEST_F(BatchRunnerTest, AKilledEngineLeavesNoUnfinishedFileAndIsReported) {
    AddJob("a", 60);
    AddJob("b", 60);
    Script({"die a.avi"});
    // A file of the user's that only looks like an unfinished output stays.
    WriteText(output / "a.mp4.part", "mine");
    Run();

    EXPECT_FALSE(fs::exists(output / "a.mp4.Ab12Cd.part"));
    EXPECT_TRUE(fs::exists(output / "a.mp4.part"));
    EXPECT_FALSE(fs::exists(output / "a.mp4"));
    EXPECT_TRUE(fs::exists(output / "b.mp4"));
    EXPECT_EQ(runner.LastRun().failedJobs, std::vector<int>{0});
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 converted, 1 failed\n\n" + jobs.At(0).sourcePath +
                    ": failed: the converter engine ended abnormally; its unfinished file was removed"});
}

// OverwriteExisting converts over the old file with no identify run and no question.
TEST_F(BatchRunnerTest, OverwriteRuleOneConvertsWithoutLooking) {
    WriteText(AddJob("a", 60).outputPath, "old");
    settings.OverWriteType = model::OverwriteExisting;
    Run();

    EXPECT_TRUE(host.Calls("ask ").empty());
    EXPECT_EQ(EngineRuns(), Calls{"convert -> a.mp4"});
}

// An empty list still sends start 0, the full bars and "Nothing to convert", and starts no engine.
TEST_F(BatchRunnerTest, AnEmptyListEndsAtOnce) {
    Run();
    EXPECT_EQ(host.Calls(), (Calls{"start 0", "run bar 100", "job bar 100", "message Nothing to convert"}));
    EXPECT_TRUE(EngineRuns().empty());
}

// One way a job can fail: the script applied to b's source, or no engine at all, with the reason
// shown beside the failed job.
struct FailureCase {
    const char* name;
    const char* script;   // for the second Job's source
    // When set, ZELVANE_ENGINE names a path with no engine, so every job fails and no script is
    // written.
    bool engineMissing;
    const char* reason;   // shown beside the failed Job
    friend void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }
};

class EngineFailureTest : public BatchRunnerTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed engine run fails only b, and the run goes on to c. When the engine cannot start, all
// three jobs fail with the same reason and are listed in list order.
TEST_P(EngineFailureTest, AFailedJobIsCountedAndListedAndTheRunGoesOn) {
    const FailureCase& c = GetParam();
    AddJob("a", 60);
    const std::string failing = AddJob("b", 60).sourcePath;
    AddJob("c", 60);
    if (c.engineMissing) {
        environment.Set("ZELVANE_ENGINE", (engineFolder / "missing").string());
    } else {
        Script({std::string(c.script) + " b.avi"});
    }
    Run();

    if (c.engineMissing) {
        EXPECT_EQ(runner.LastRun().failedJobs, (std::vector<int>{0, 1, 2}));
        const std::string line = std::string(": failed: ") + c.reason;
        EXPECT_EQ(host.Calls("message "), Calls{"Finished: 3 failed\n\n" + jobs.At(0).sourcePath + line + "\n" + failing +
                                                line + "\n" + jobs.At(2).sourcePath + line});
    } else {
        EXPECT_EQ(EngineRuns(), (Calls{"convert -> a.mp4", "convert -> b.mp4", "convert -> c.mp4"}));
        EXPECT_EQ(runner.LastRun().failedJobs, std::vector<int>{1});
        EXPECT_EQ(runner.LastRun().convertedJobs, (std::vector<int>{0, 2}));
        EXPECT_EQ(host.Calls("message "), Calls{"Finished: 2 converted, 1 failed\n\n" + failing + ": failed: " + c.reason});
    }
}

INSTANTIATE_TEST_SUITE_P(Failures, EngineFailureTest,
                         ::testing::Values(FailureCase{"ErrorStatus", "fail", false,
                                                       "has neither the picture nor the sound the output needs"},
                                           FailureCase{"NoOutputFile", "nooutput", false,
                                                       "the converter engine wrote no output file"},
                                           FailureCase{"EngineCannotStart", "", true,
                                                       "the converter engine could not be started"}),
                         [](const auto& info) { return info.param.name; });

// The first piece fails, so there is nothing to measure. No identify run follows, and the job
// fails with the engine's reason.
TEST_F(BatchRunnerTest, AFailedFirstPieceEndsTheSplitJobAsFailed) {
    const std::string source = AddClipJob("a", 600, 0, 300, "00:02:00").sourcePath;
    Script({"fail a.avi"});
    Run();
    EXPECT_EQ(EngineRuns(), Calls{"convert -ss 0.000000 -endpos 00:02:00 -> a_clip_1.mp4"});
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 failed\n\n" + source + ": failed: has neither the picture nor the sound the output needs"});
}

// For an MP3 preset, the same engine failure is put as the source having no sound.
TEST_F(BatchRunnerTest, AnMp3JobWhoseSourceHasNoSoundSaysSo) {
    const std::string source = AddJob("a", 60, 3).sourcePath;
    Script({"fail a.avi"});
    Run();
    EXPECT_EQ(host.Calls("message "), Calls{"Finished: 1 failed\n\n" + source + ": failed: has no sound to make an MP3 from"});
}

// An output path equal to the source path is refused before any engine run, and the job fails.
TEST_F(BatchRunnerTest, AnOutputThatIsTheSourceIsNeverWritten) {
    model::Job& job = AddJob("a", 60);
    job.outputPath = job.sourcePath;
    job.clipVideo = 1;   // written as stored
    Run();
    EXPECT_TRUE(EngineRuns().empty());
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 failed\n\n" + job.sourcePath + ": failed: its output file would replace its source file"});
}

// A process started from the engine's path in the exchange folder counts as an engine already
// running. The run is refused at once: the only event is the message, and LastRun().refused is
// set.
TEST_F(BatchRunnerTest, ARunIsRefusedWhileAnEngineRuns) {
    AddJob("a", 60);
    // An engine that is not ours: the preview stop cannot end it.
    testing_support::SleepingProcess otherEngine(enginePath, platform::ExchangeFolder());
    Run();
    EXPECT_EQ(host.Calls(), (Calls{"message Please stop converting or playing the movie!"}));
    EXPECT_TRUE(runner.LastRun().refused);
    EXPECT_TRUE(EngineRuns().empty());
}

// While b is held, vprog.dat is set to 74 s into b. The job bar shows 74 of 200 s, which is 37.
// The run bar shows (200 + 74) of 400 s, which is 68.5 and is shown as 68.
TEST_F(BatchRunnerTest, TheProgressClockMovesTheBarsFromVprog) {
    AddJob("a", 200);
    AddJob("b", 200);
    Script({"hold b.avi"});
    runner.Convert();
    ASSERT_TRUE(WaitForHoldingEngineOfJob(2));
    const double position = 74.0;   // 37 % of 200 s
    // Written as the eight raw bytes of the double.
    std::ofstream(home / "vprog.dat", std::ios::binary).write(reinterpret_cast<const char*>(&position), 8);
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    // The clock reads the file at its own pace, so the test polls for up to 10 s.
    while (host.Calls("job bar ").empty() || host.Calls("job bar ").back() != "37") {
        ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "no bar moved";
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(host.Calls("run bar ").back(), "68");
    runner.Stop();
    runner.WaitForEnd();
    // The clock has stopped before the run's end: the full bars come last.
    const Calls calls = host.Calls();
    EXPECT_EQ(Calls(calls.end() - 3, calls.end() - 1), (Calls{"run bar 100", "job bar 100"}));
}

// A position left in vprog.dat by an earlier run must not count for this one. The fail script ends
// a before it writes a position, and no vprog.dat is left after the run.
TEST_F(BatchRunnerTest, ThePositionOfAnEarlierRunIsNotReadAsTheNewOnes) {
    AddJob("a", 60);
    Script({"fail a.avi"});   // ends before it writes a position
    const double stale = 30.0;
    std::ofstream(home / "vprog.dat", std::ios::binary).write(reinterpret_cast<const char*>(&stale), 8);
    Run();
    EXPECT_EQ(EngineRuns(), Calls{"convert -> a.mp4"});
    EXPECT_FALSE(fs::exists(home / "vprog.dat"));
}

}  // namespace

namespace {

// The short script leaves a's output at 1.8 of 4.0 s. It counts as converted with a problem rather
// than converted, so the run is not AllComplete.
TEST_F(BatchRunnerTest, AShortOutputIsConvertedWithAProblemNotComplete) {
    AddJob("a", 4);
    AddJob("b", 4);
    Script({"short a.avi"});
    Run();

    EXPECT_EQ(runner.LastRun().flawedJobs, std::vector<int>{0});
    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{1});
    EXPECT_FALSE(runner.LastRun().AllComplete());
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 converted, 1 converted with a problem\n\n" + jobs.At(0).sourcePath +
                    ": converted with a problem: 1.8 of 4.0 s"});
}

// The novideo script makes pieces without video although the job asks for it. The job is flawed,
// and the reason given is that its video is missing.
TEST_F(BatchRunnerTest, PiecesWithoutTheVideoAskedForAreAProblem) {
    AddClipJob("a", 12, 0, 12, "00:00:05").clipVideo = 0;
    Script({"novideo a.avi"});
    Run();

    EXPECT_EQ(runner.LastRun().flawedJobs, std::vector<int>{0});
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 converted with a problem\n\n" + jobs.At(0).sourcePath +
                    ": converted with a problem: its video is missing"});
}

// Size-limited pieces differ in length (the fake engine's: 6 s, then 5 s):
// each starts where the one before it ended, so no second is in no piece.
TEST_F(BatchRunnerTest, SizeSplitPiecesStartWhereThePieceBeforeEnded) {
    // "300 KB" becomes "-endpos 300kb". The starts are 0, 6, 11 and 16 because each is the
    // measured end of the piece before it: the fake's pieces last 6 s, then 5 s. The fourth piece
    // reaches the end of the 20 s.
    AddClipJob("a", 20, 0, 20, "300 KB").clipVideo = 0;
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"convert -ss 0 -endpos 300kb -> a_clip_1.mp4", "identify a_clip_1.mp4",
                                   "convert -ss 6.000000 -endpos 300kb -> a_clip_2.mp4", "identify a_clip_2.mp4",
                                   "convert -ss 11.000000 -endpos 300kb -> a_clip_3.mp4", "identify a_clip_3.mp4",
                                   "convert -ss 16.000000 -endpos 300kb -> a_clip_4.mp4", "identify a_clip_4.mp4"}));
    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{0});
}

// The streams of the last piece overhang its end by a few milliseconds: no
// piece of sound alone is made of them.
TEST_F(BatchRunnerTest, NoPieceStartsAtTheVeryEndOfTheSource) {
    // In 5 s pieces, 10.015 s ends pieces at 5 and 10 s. The 15 ms left over does not become a
    // third piece.
    AddClipJob("a", 10.015, 0, 10.015, "00:00:05").clipVideo = 0;
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"convert -ss 0 -endpos 00:00:05 -> a_clip_1.mp4", "identify a_clip_1.mp4",
                                   "convert -ss 5.000000 -endpos 00:00:05 -> a_clip_2.mp4", "identify a_clip_2.mp4"}));
    EXPECT_FALSE(fs::exists(output / "a_clip_3.mp4"));
    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{0});
}

// 0.0001 s is under one second, so the job fails before any engine run.
TEST_F(BatchRunnerTest, ASplitLengthUnderOneSecondIsRefused) {
    AddClipJob("a", 10, 0, 10, "0.0001").clipVideo = 0;
    Run();

    EXPECT_TRUE(EngineRuns().empty());
    EXPECT_EQ(runner.LastRun().failedJobs, std::vector<int>{0});
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 failed\n\n" + jobs.At(0).sourcePath + ": failed: a split length must be at least one second"});
}

// Job 2's source has the name Job 1's second piece would have had.
TEST_F(BatchRunnerTest, APieceNeverWritesOverAnotherJobsSourceOrOutput) {
    // y's source is moved into the output folder as x_clip_2.mp4, the name x's second piece would
    // take. That piece must use x_clip_2_1.mp4 instead and leave the source exactly as it was.
    settings.OverWriteType = model::SkipExisting;
    AddClipJob("x", 12, 0, 12, "00:00:05").clipVideo = 0;
    model::Job& second = AddJob("y", 3);
    second.sourcePath = Source("x_clip_2.mp4", 3);
    fs::rename(second.sourcePath, output / "x_clip_2.mp4");
    second.sourcePath = (output / "x_clip_2.mp4").string();
    const std::string sourceBefore = testing_support::ReadText(second.sourcePath);
    Run();

    EXPECT_EQ(testing_support::ReadText(second.sourcePath), sourceBefore);
    EXPECT_TRUE(fs::exists(output / "x_clip_2_1.mp4"));
    EXPECT_EQ(runner.LastRun().convertedJobs, (std::vector<int>{0, 1}));
}

// Under SkipExisting, the whole 5 s first piece is kept. It is identified twice, and pieces 2 and
// 3 then convert from its measured end at 5 s and from 10 s.
TEST_F(BatchRunnerTest, TheSkipRuleKeepsAWholePieceAndGoesOnAfterIt) {
    settings.OverWriteType = model::SkipExisting;
    AddClipJob("a", 12, 0, 12, "00:00:05").clipVideo = 0;
    WriteText(output / "a_clip_1.mp4", "5 640 480\n");
    Run();

    EXPECT_EQ(EngineRuns(), (Calls{"identify a_clip_1.mp4", "identify a_clip_1.mp4",
                                   "convert -ss 5.000000 -endpos 00:00:05 -> a_clip_2.mp4", "identify a_clip_2.mp4",
                                   "convert -ss 10.000000 -endpos 00:00:05 -> a_clip_3.mp4", "identify a_clip_3.mp4"}));
    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{0});
}

// Another program writes into vctrl.dat while a Job converts.
void WriteControl(const fs::path& home, engine::EngineCommand command) {
    // A second EngineExchange bound to the same home folder sends the command the way another
    // program would.
    engine::EngineExchange other;
    other.Bind(home.string() + "/");
    other.SendCommand(command);
}

// A Stop from another program cuts a short at 45 of 90 s. It is reported as stopped by another
// program, the incomplete output is kept, and nothing counts as converted.
TEST_F(BatchRunnerTest, AStopFromAnotherProgramIsReportedAsSuchNotComplete) {
    AddJob("a", 90);
    Script({"hold a.avi"});
    runner.Convert();
    ASSERT_TRUE(WaitForHoldingEngineOfJob(1));
    WriteControl(home.Path(), exchange::Stop);
    runner.WaitForEnd();

    EXPECT_EQ(runner.LastRun().cutShortJobs, std::vector<int>{0});
    EXPECT_TRUE(runner.LastRun().convertedJobs.empty());
    EXPECT_EQ(host.Calls("message "),
              Calls{"Finished: 1 stopped\n\n" + jobs.At(0).sourcePath +
                    ": stopped by another program at 50% (45 of 90 s); the incomplete output is kept as " +
                    (output / "a (incomplete).mp4").string()});
}

// The runner undoes a Pause from another program, so the pausable engine goes on and the job
// completes.
TEST_F(BatchRunnerTest, APauseFromAnotherProgramIsUndone) {
    AddJob("a", 90);
    Script({"pausable a.avi"});
    runner.Convert();
    ASSERT_TRUE(WaitForHoldingEngineOfJob(1));
    WriteControl(home.Path(), exchange::Pause);
    runner.WaitForEnd();

    EXPECT_EQ(runner.LastRun().convertedJobs, std::vector<int>{0});
    EXPECT_EQ(host.Calls("message "), Calls{"Complete!"});
}

}  // namespace

namespace {

// Two conversions at once. The second slot works in home/slot-2, which is created here because its
// engine looks for its script there.
class SeveralAtOnceTest : public BatchRunnerTest {
protected:
    SeveralAtOnceTest() {
        settings.ConversionsAtOnce = 2;
        fs::create_directories(slot2);
    }

    // The fake engine reads its script from the folder it is given.
    void ScriptForBothSlots(const std::vector<std::string>& lines) {
        // Copies the script so the engine in slot-2 follows the same lines.
        Script(lines);
        fs::copy_file(home / "fake_engine_script.txt", slot2 / "fake_engine_script.txt",
                      fs::copy_options::overwrite_existing);
    }

    // Polls every 5 ms for up to 20 s and returns whether the file appeared.
    static bool WaitFor(const fs::path& file) {
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!fs::exists(file) && std::chrono::steady_clock::now() < giveUp) std::this_thread::sleep_for(5ms);
        return fs::exists(file);
    }

    const fs::path slot2 = home / "slot-2";
};

// a and b are each held by an engine in its own folder. Stop ends both before returning, c is
// never selected, and both jobs are cut short. Timing decides which slot took a, so the test
// checks that the other slot took the other job.
TEST_F(SeveralAtOnceTest, TwoEnginesConvertAtOnceEachWithItsOwnFolderAndStopEndsBoth) {
    AddJob("a", 60);
    AddJob("b", 60);
    AddJob("c", 60);
    ScriptForBothSlots({"hold a.avi", "hold b.avi"});
    runner.Convert();
    ASSERT_TRUE(WaitFor(home / "engine_waiting.txt"));
    ASSERT_TRUE(WaitFor(slot2 / "engine_waiting.txt"));
    EXPECT_EQ(platform::OwnEngineProcessIds().size(), 2u);
    EXPECT_EQ(platform::EngineProcessIdsIn(home.Slash()).size(), 1u);
    EXPECT_EQ(platform::EngineProcessIdsIn(slot2.string() + "/").size(), 1u);

    runner.Stop();
    EXPECT_FALSE(engine::IsEngineRunning());
    runner.WaitForEnd();

    // Whichever slot took which, each converted one of the two.
    const Calls first = EngineRuns();
    ASSERT_EQ(first.size(), 1u);
    const bool firstTookA = first.front() == "convert -> a.mp4";
    EXPECT_TRUE(firstTookA || first.front() == "convert -> b.mp4") << first.front();
    const std::vector<std::string> second = ReadLines(slot2 / "engine_runs.txt");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second.front().find("-currentfolder " + slot2.string() + "/"), std::string::npos);
    EXPECT_NE(second.front().find((output / (firstTookA ? "b.mp4" : "a.mp4")).string()), std::string::npos);
    // The engine that started beside another got its share of the processors.
    const std::string share = "-threads " + std::to_string(std::max(1, platform::UsableProcessorCount() / 2));
    const std::string firstLine = EngineCommandLines().front();
    EXPECT_TRUE(firstLine.ends_with(share) || second.front().ends_with(share)) << firstLine << "\n" << second.front();
    EXPECT_EQ(host.Calls("select ").size(), 2u);   // c never started
    EXPECT_TRUE(runner.LastRun().stopped);
    EXPECT_EQ(runner.LastRun().cutShortJobs, (std::vector<int>{0, 1}));
}

// Five jobs are shared between two engines. Together the two run records hold five runs, and every
// output exists. convertedJobs and reports keep list order whichever engine finished first.
TEST_F(SeveralAtOnceTest, EveryJobIsConvertedOnceAndTheSummaryKeepsListOrder) {
    for (const char* name : {"a", "b", "c", "d", "e"}) AddJob(name, 20);
    Run();

    std::vector<std::string> outputs = ReadLines(home / "engine_runs.txt");
    const std::vector<std::string> second = ReadLines(slot2 / "engine_runs.txt");
    outputs.insert(outputs.end(), second.begin(), second.end());
    EXPECT_EQ(outputs.size(), 5u);
    for (const char* name : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(fs::exists(output / (std::string(name) + ".mp4")));
    EXPECT_EQ(runner.LastRun().convertedJobs, (std::vector<int>{0, 1, 2, 3, 4}));
    std::vector<int> reported;
    for (const engine::JobReport& report : runner.LastRun().reports) reported.push_back(report.index);
    EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(runner.LastRun().AllComplete());
    EXPECT_EQ(host.Calls("message "), Calls{"Complete!"});
}

}  // namespace
