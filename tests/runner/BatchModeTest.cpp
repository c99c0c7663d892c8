/*
 * Tests the command-line batch mode from start to end. Each test builds an argument list and runs
 * app::RunBatchCommand against the fake converter engine that FakeEngineTest provides. It then
 * checks the exit status, the text on the captured output and error streams, the engine runs the
 * fake recorded, and the files left in the output folder. Run empties both streams before each
 * call, so Out and Err hold only the latest run. Tests that run more than once and need a fresh
 * record of engine runs remove engine_runs.txt from home themselves.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "FakeDesktop.h"
#include "RunnerFixture.h"
#include "app/BatchMode.h"
#include "app/SettingsFile.h"
#include "app/StayAwake.h"
#include "model/Presets.h"
#include "model/ProfileRows.h"
#include "model/ProjectFile.h"
#include "platform/InstanceLock.h"

namespace fs = std::filesystem;
using namespace runner_testing;
using Calls = std::vector<std::string>;
using Args = std::vector<std::string>;

namespace {

// Adds to FakeEngineTest a captured console and a fake sleep inhibitor, so each batch run can be
// checked without a real terminal and without touching the machine's power settings.
class BatchModeTest : public FakeEngineTest {
protected:
    // The same `terminal` value is passed for both of Console's flags, so a run sees either a full
    // terminal or none at all. The istringstream gives the run `input` as its whole standard
    // input; once it is used up, reading hits end of input.
    int Run(const Args& args, const std::string& input = "", bool terminal = false) {
        std::istringstream in(input);
        out.str("");
        err.str("");
        app::Console console{out, err, in, terminal, terminal};
        return app::RunBatchCommand(args, console, inhibitor);
    }

    // Writes a settings file where app::GetSettingsFilePath puts it under the fake home. A run
    // without --output-folder then takes its overwrite rule and its output folder from this file.
    void SaveSettings(int overwriteType, const std::string& outputPath) {
        model::Settings settings;
        settings.OverWriteType = overwriteType;
        settings.outputFolder = outputPath;
        app::SaveSettings(settings, app::GetSettingsFilePath(home.Path().string()));
    }

    std::string Out() const { return out.str(); }
    std::string Err() const { return err.str(); }

    std::ostringstream out;
    std::ostringstream err;
    // Handed to every run. It records each reason it was asked to hold for, whether it still
    // holds, and how many releases it saw.
    testing_support::FakeSleepInhibitor inhibitor;
};

// Only --batch or a help flag switches to command-line mode. GUI toolkit options such as -platform
// do not, and a --batch after `--` is not taken as the option.
TEST(CommandLineModeTest, OnlyBatchAndHelpLeaveTheWindowOut) {
    EXPECT_FALSE(app::IsCommandLineMode(Args{}));
    EXPECT_FALSE(app::IsCommandLineMode(Args{"-platform", "offscreen"}));
    EXPECT_FALSE(app::IsCommandLineMode(Args{"--", "--batch"}));
    EXPECT_TRUE(app::IsCommandLineMode(Args{"--batch", "a.avi"}));
    EXPECT_TRUE(app::IsCommandLineMode(Args{"--profile", "3", "--batch", "a.avi"}));
    EXPECT_TRUE(app::IsCommandLineMode(Args{"--help"}));
    EXPECT_TRUE(app::IsCommandLineMode(Args{"-h"}));
}

// Help exits with 0 and names the usage line, the project form, the numbered profiles, the
// OverWriteType setting and the exit statuses. No engine is started for it.
TEST_F(BatchModeTest, HelpDescribesTheBatchMode) {
    EXPECT_EQ(Run({"--help"}), 0);
    for (const char* text : {"--batch [--jobs N|auto] [--profile N] [--output-folder DIR] FILE...", "PROJECT.vpt",
                             "0  iPod MPEG4 320x240 AAC (*.mp4)", "3  Save as MP3 format (*.mp3)",
                             "4  Phone H.264 1280x720 (*.mp4)", "5  Phone H.264 1920x1080 (*.mp4)",
                             "OverWriteType", "Exit status"}) {
        EXPECT_NE(Out().find(text), std::string::npos) << text;
    }
    EXPECT_TRUE(EngineRuns().empty());
}

// Each malformed call ends with kBatchWrongArguments before any engine run. The error stream gets
// the program's name, the reason and a pointer to --help. The project here is an empty .vpt file,
// which is enough for the argument checks.
TEST_F(BatchModeTest, WrongArgumentsAreRefusedClearly) {
    const std::string file = Source("a.avi", 10);
    const std::string project = (media / "list.vpt").string();
    WriteText(project, "");
    const std::string missing = (media / "missing.avi").string();
    const struct {
        Args args;
        std::string error;
    } cases[] = {
        {{"--batch"}, "no project file or video files given"},
        {{file}, "--batch is missing"},
        {{"--batch", "--profile"}, "--profile takes a profile number from 0 to 5"},
        {{"--batch", "--profile", "6", file}, "--profile takes a profile number from 0 to 5"},
        {{"--batch", "--profile", "-1", file}, "--profile takes a profile number from 0 to 5"},
        {{"--batch", "--profile=x", file}, "--profile takes a profile number from 0 to 5"},
        {{"--batch", "--output-folder"}, "--output-folder takes a folder"},
        {{"--batch", "--output-folder=", file}, "--output-folder takes a folder"},
        {{"--batch", "--loud", file}, "unknown option --loud"},
        {{"--batch", missing}, "no such file: " + missing},
        {{"--batch", file, project}, "a project file is converted on its own"},
        {{"--batch", "--profile", "1", project}, "--profile and --output-folder apply to video files"},
    };
    // The error text is checked as a substring, so the prefix and the help hint must both appear
    // for every case.
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), app::kBatchWrongArguments) << c.error;
        EXPECT_NE(Err().find("zelvane: " + c.error), std::string::npos) << Err();
        EXPECT_NE(Err().find("Try 'zelvane --help'"), std::string::npos);
    }
    EXPECT_TRUE(EngineRuns().empty());
}

TEST_F(BatchModeTest, FilesAreIdentifiedAndConvertedWithTheChosenProfile) {
    const std::string a = Source("a.avi", 10);
    const std::string b = Source("b.avi", 20);
    EXPECT_EQ(Run({"--batch", "--profile", "3", "--output-folder", output.Path().string(), a, b}), 0) << Err();

    EXPECT_EQ(EngineRuns(),
              (Calls{"identify a.avi", "identify b.avi", "convert -> a.mp3", "convert -> b.mp3"}));
    EXPECT_NE(EngineCommandLines()[2].find("-oac mp3lame"), std::string::npos);
    EXPECT_TRUE(fs::exists(output / "a.mp3"));
    EXPECT_TRUE(fs::exists(output / "b.mp3"));
    // Each file gets a progress line "[i/n] source -> output" with full paths, so n is the number
    // of files given.
    EXPECT_NE(Out().find("[1/2] " + a + " -> " + (output / "a.mp3").string() + "\n"), std::string::npos);
    EXPECT_NE(Out().find("[2/2] " + b + " -> " + (output / "b.mp3").string() + "\n"), std::string::npos);
    // Without a terminal, the final progress is one plain line rather than redrawn bars.
    EXPECT_NE(Out().find("Job 100%, run 100%\nComplete!\n"), std::string::npos) << Out();
    EXPECT_EQ(Err(), "");
}

// bad.avi fails, so the run ends with kBatchFailed. Even so, the keep-awake lock is taken once
// with kConvertingReason and released once, so nothing holds it after Run returns.
TEST_F(BatchModeTest, TheComputerIsKeptAwakeForTheRunAndLetGoAfterItWhateverTheEnd) {
    const std::string good = Source("good.avi", 2), bad = Source("bad.avi", 2);
    Script({"fail bad.avi"});
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), good, bad}), app::kBatchFailed) << Err();
    EXPECT_EQ(inhibitor.reasons, std::vector<std::string>{app::kConvertingReason});
    EXPECT_FALSE(inhibitor.held) << "the lock outlived the run";
    EXPECT_EQ(inhibitor.releases, 1);
}

// With no --output-folder, the folder and the overwrite rule come from the saved settings. The
// default profile then makes an MP4.
TEST_F(BatchModeTest, TheOutputFolderComesFromTheSettingsFileWhenNotGiven) {
    SaveSettings(model::OverwriteExisting, output.Path().string());
    EXPECT_EQ(Run({"--batch", Source("a.avi", 10)}), 0) << Err();
    EXPECT_EQ(EngineRuns(), (Calls{"identify a.avi", "convert -> a.mp4"}));
    EXPECT_TRUE(fs::exists(output / "a.mp4"));
}

// Builds a project the way the window would: a with preset 3 (MP3) and b with preset 0 (MP4), each
// 300 s long. The file ends in upper-case .VPT, which is still read as a project.
TEST_F(BatchModeTest, ProjectEntriesKeepTheirOwnSettings) {
    model::JobList jobs;
    for (const auto& [name, preset] : {std::pair{"a", 3}, std::pair{"b", 0}}) {
        auto job = std::make_unique<model::Job>();
        job->sourcePath = Source(std::string(name) + ".avi", 300);
        job->duration = job->clipEnd = 300;
        model::ApplyNewJobSettings(*job, preset, model::InitialProfileRows());
        job->outputPath = (output / (std::string(name) + "." + job->outputFormat)).string();
        jobs.Append(std::move(job));
    }
    // Splits b into 120 s pieces. The runs below show that project entries are not identified
    // before converting. After each piece of b, that piece is identified, so 300 s gives pieces
    // starting at 0, 120 and 240.
    jobs.At(1).split = "00:02:00";
    const fs::path project = media / "list.VPT";
    WriteText(project, model::SerializeProject(jobs));

    EXPECT_EQ(Run({"--batch", project.string()}), 0) << Err();
    EXPECT_EQ(EngineRuns(), (Calls{"convert -> a.mp3", "convert -ss 0 -endpos 00:02:00 -> b_clip_1.mp4",
                                   "identify b_clip_1.mp4", "convert -ss 120.000000 -endpos 00:02:00 -> b_clip_2.mp4",
                                   "identify b_clip_2.mp4", "convert -ss 240.000000 -endpos 00:02:00 -> b_clip_3.mp4",
                                   "identify b_clip_3.mp4"}));

    // An entry whose source has gone is left out, and that is no success.
    fs::remove(jobs.At(0).sourcePath);
    EXPECT_EQ(Run({"--batch", project.string()}), app::kBatchFailed);
    // The message counts the entries that were dropped out of all entries in the project.
    EXPECT_NE(Err().find("left out 1 of the 2 entries of the project"), std::string::npos) << Err();
}

TEST_F(BatchModeTest, NoOutputWritesOverASourceOrAnotherOutput) {
    // The source itself lies in the output folder.
    const std::string inOutput = (output / "clip.mp4").string();
    // The fake engine reads a file holding "LENGTH WIDTH HEIGHT", so this is a 10 s, 640x480
    // source.
    WriteText(inOutput, "10 640 480");
    const std::string x1 = Source("x_1.mp4", 10);
    const std::string x = Source("x.mp4", 10);
    const std::string xAvi = Source("x.avi", 10);
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), inOutput, x1, x, xAvi}), 0) << Err();

    EXPECT_EQ(EngineRuns(), (Calls{"identify clip.mp4", "identify x_1.mp4", "identify x.mp4", "identify x.avi",
                                   "convert -> clip_1.mp4", "convert -> x_1.mp4", "convert -> x.mp4",
                                   "convert -> x_1_1.mp4"}));
    // The source in the output folder still holds what it held before the run.
    EXPECT_EQ(testing_support::ReadText(inOutput), "10 640 480");
}

// The backslash stays part of the file name and is not read as a folder separator, so the output
// keeps the whole name.
TEST_F(BatchModeTest, ABackslashIsPartOfTheFileName) {
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), Source("back\\slash.avi", 10)}), 0)
        << Err();
    EXPECT_TRUE(fs::exists(output / "back\\slash.mp4"));
    EXPECT_FALSE(fs::exists(output / "slash.mp4"));
}

// The second entry's output format holds path parts that lead out of the output folder. That entry
// is dropped, the first still converts, and the run ends as failed.
TEST_F(BatchModeTest, AProjectEntryWithAnUnusableOutputIsLeftOut) {
    model::JobList jobs;
    for (const char* format : {"mp4", "mp4/../../elsewhere"}) {
        auto job = std::make_unique<model::Job>();
        job->sourcePath = Source("a.avi", 10);
        job->duration = job->clipEnd = 10;
        model::ApplyNewJobSettings(*job, 0, model::InitialProfileRows());
        job->outputFormat = format;
        job->outputPath = (output / "a.mp4").string();
        jobs.Append(std::move(job));
    }
    const fs::path project = media / "list.vpt";
    WriteText(project, model::SerializeProject(jobs));
    EXPECT_EQ(Run({"--batch", project.string()}), app::kBatchFailed);
    EXPECT_NE(Err().find("left out 1 of the 2 entries of the project"), std::string::npos) << Err();
    EXPECT_EQ(EngineRuns(), Calls{"convert -> a.mp4"});
}

// Five bytes the project reader cannot parse. The run reports the project as damaged, and with no
// entries left it ends with kBatchFailed.
TEST_F(BatchModeTest, ADamagedProjectIsReported) {
    const fs::path project = media / "list.vpt";
    WriteText(project, std::string("\x02\x00\x00\x00\x05", 5));
    EXPECT_EQ(Run({"--batch", project.string()}), app::kBatchFailed);
    EXPECT_NE(Err().find("the project file is damaged"), std::string::npos) << Err();
    // Nothing was left to convert: no run, and no "Complete!".
    EXPECT_NE(Err().find("Nothing to convert"), std::string::npos) << Err();
    EXPECT_EQ(Out().find("Complete!"), std::string::npos) << Out();
}

// The summary counts the converted and failed jobs, then lists each failed source with its reason.
// a's output is still written.
TEST_F(BatchModeTest, AFailedJobIsListedAndGivesExitStatusOne) {
    const std::string a = Source("a.avi", 10);
    const std::string b = Source("b.avi", 10);
    Script({"fail b.avi"});
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), a, b}), app::kBatchFailed);
    EXPECT_NE(Out().find("Finished: 1 converted, 1 failed\n\n" + b + ": failed: has neither the picture nor the sound the output needs\n"),
              std::string::npos)
        << Out();
    EXPECT_TRUE(fs::exists(output / "a.mp4"));
}

// The cut script ends a halfway, so the line reports the signal and 5 of 10 s, which is 50%.
TEST_F(BatchModeTest, AJobCutShortGivesExitStatusOne) {
    const std::string a = Source("a.avi", 10);
    Script({"cut a.avi"});
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), a}), app::kBatchFailed);
    EXPECT_NE(Out().find(a + ": cut short by a signal at 50% (5 of 10 s)"), std::string::npos) << Out();
}

// A named pipe stands where the settings file belongs. The run warns that it cannot read it, uses
// the default settings, still converts, and exits with 0.
TEST_F(BatchModeTest, AnUnreadableSettingsFileIsReported) {
    const fs::path settingsFile = home / app::kSettingsFileName;
    ASSERT_EQ(::mkfifo(settingsFile.c_str(), 0600), 0);
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), Source("a.avi", 10)}), 0);
    EXPECT_NE(Err().find("zelvane: cannot read the settings file " + settingsFile.string() +
                         "; the default settings are used"),
              std::string::npos)
        << Err();
}

// The broken source is reported on the error stream and skipped. a is still identified and
// converted, but the exit status is kBatchFailed.
TEST_F(BatchModeTest, AFileTheEngineCannotIdentifyIsReportedAndTheRestConverted) {
    const std::string a = Source("a.avi", 10);
    const std::string broken = (media / "broken.avi").string();
    WriteText(broken, "not a video");
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), broken, a}), app::kBatchFailed);
    EXPECT_NE(Err().find("cannot identify " + broken), std::string::npos) << Err();
    EXPECT_EQ(EngineRuns(), (Calls{"identify broken.avi", "identify a.avi", "convert -> a.mp4"}));
}

// Under AskBeforeOverwrite with no terminal, the question is printed with a note that nobody can
// answer it. The job is skipped rather than failed, so the exit status is 0 and only the identify
// run happened.
TEST_F(BatchModeTest, WithoutATerminalTheOverwriteQuestionSkipsTheJob) {
    SaveSettings(model::AskBeforeOverwrite, output.Path().string());
    WriteText(output / "a.mp4", "old");
    EXPECT_EQ(Run({"--batch", Source("a.avi", 10)}), 0) << Err();
    EXPECT_NE(Out().find("Warning: File \"" + (output / "a.mp4").string() +
                         "\" already exists. Overwrite? No terminal to answer: skipped."),
              std::string::npos)
        << Out();
    EXPECT_EQ(EngineRuns(), Calls{"identify a.avi"});
}

// Answers are read line by line. "c" cancels. An answer it does not know brings the question
// again, and " Cancel " with spaces around it is then accepted. Empty input cancels. "OK"
// converts. None of these counts as a failure.
TEST_F(BatchModeTest, OnATerminalTheOverwriteQuestionIsAnswered) {
    SaveSettings(model::AskBeforeOverwrite, output.Path().string());
    const std::string a = Source("a.avi", 10);
    const struct {
        const char* input;
        int questions;
        Calls runs;
    } cases[] = {
        {"c\n", 1, {"identify a.avi"}},
        {"what\n Cancel \n", 2, {"identify a.avi"}},
        {"", 1, {"identify a.avi"}},
        {"OK\n", 1, {"identify a.avi", "convert -> a.mp4"}},
    };
    for (const auto& c : cases) {
        // Each case starts from the same point: no recorded engine runs and the old output back in
        // place.
        fs::remove(home / "engine_runs.txt");
        WriteText(output / "a.mp4", "old");
        EXPECT_EQ(Run({"--batch", a}, c.input, true), 0) << Err();
        // Counts how often the prompt appeared, so a repeated question shows as 2.
        std::size_t questions = 0;
        for (std::size_t at = Out().find("[o]k/[c]ancel: "); at != std::string::npos;
             at = Out().find("[o]k/[c]ancel: ", at + 1))
            ++questions;
        EXPECT_EQ(questions, static_cast<std::size_t>(c.questions)) << c.input;
        EXPECT_EQ(EngineRuns(), c.runs) << c.input;
    }
}

// On a terminal, both 20-cell bars share one line, which a carriage return redraws.
TEST_F(BatchModeTest, OnATerminalBothBarsAreRedrawnInPlace) {
    EXPECT_EQ(Run({"--batch", "--output-folder", output.Path().string(), Source("a.avi", 10)}, "", true), 0);
    EXPECT_NE(Out().find("\rJob [####################] 100%   Run [####################] 100%"),
              std::string::npos)
        << Out();
    EXPECT_NE(Out().find("Complete!\n"), std::string::npos);
}

// An InstanceLock held on the same home folder counts as another converter using the exchange
// folder. The batch run refuses with kBatchFailed and starts no engine.
TEST_F(BatchModeTest, AnotherConverterHoldingTheExchangeFolderRefusesTheRun) {
    platform::InstanceLock other;
    ASSERT_TRUE(other.Acquire(home.Path().string()));
    EXPECT_EQ(Run({"--batch", Source("a.avi", 10)}), app::kBatchFailed);
    EXPECT_NE(Err().find("another copy of the converter is running"), std::string::npos);
    EXPECT_TRUE(EngineRuns().empty());
}

}  // namespace
