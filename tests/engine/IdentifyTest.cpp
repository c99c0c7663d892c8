/*
 * Tests how the engine is run in identify mode and how its videoinfo record becomes job data.
 * IdentifyCommand and DvdTitleSource build the command text. The fixture copies the FAKE_ENGINE
 * program to its own path, points ZELVANE_ENGINE and ZELVANE_HOME at temporary folders, and runs
 * IdentifyFile against an EngineExchange whose messages are collected. The fake engine logs its
 * arguments to identify_args.txt and writes videoinfo.dat according to each source file's text.
 * The tests cover a normal file, refused records, a missing, busy or hung engine, DVD titles, and
 * the model commands that add jobs.
 */
#include <gtest/gtest.h>


#include "FakeCommandHost.h"
#include "FileText.h"
#include "ScopedEnvironment.h"
#include "SleepingProcess.h"
#include "TempFolder.h"
#include "engine/ConversionState.h"
#include "engine/DiscLists.h"
#include "engine/EngineTexts.h"
#include "engine/ExchangeIdentifier.h"
#include "engine/Identify.h"
#include "model/JobCommands.h"
#include "platform/Paths.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

using namespace std::chrono_literals;

using testing_support::ReadLines;
using testing_support::WriteText;

TEST(IdentifyCommandTest, FilePathsAreQuotedAndDvdSelectorsInsertedAsTheyAre) {
    // A file path is wrapped in quotes, while a DVD source goes in unquoted with its own padding
    // spaces. The expected strings keep every doubled space, so any change to the separators must
    // update them.
    EXPECT_EQ(IdentifyCommand("/media/a b.avi", false, "/opt/z/kestrava", "/run/z/"),
              "/opt/z/kestrava \"/media/a b.avi\"  -vo null -nosound -identify -currentfolder \"/run/z/\" ");
    EXPECT_EQ(IdentifyCommand(DvdTitleSource(1, "E:\\"), true, "/opt/z/kestrava", "/run/z/"),
              "/opt/z/kestrava  dvd://1 -dvd-device E:\\   -vo null -nosound -identify -currentfolder "
              "\"/run/z/\" ");
    EXPECT_EQ(DvdTitleSource(12, "G:\\"), " dvd://12 -dvd-device G:\\ ");
}

// Each test gets its own exchange folder and its own copy of the fake engine,
// so process walks never see another test's engine.
class IdentifyTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::copy_file(FAKE_ENGINE, enginePath);
        // ZELVANE_HOME becomes the exchange folder that the engine is given after -currentfolder,
        // which RecordedArguments checks through home.Slash().
        environment.Set("ZELVANE_HOME", home.Path().string()).Set("ZELVANE_ENGINE", enginePath.string());
    }

    std::string Source(const std::string& name, const std::string& description) {
        const fs::path path = media / name;
        WriteText(path, description);
        return path.string();
    }

    // Defaults to kIdentifyWaitLimit; the hung-engine tests pass 500 ms so they end quickly.
    bool Identify(const std::string& path, std::chrono::milliseconds limit = kIdentifyWaitLimit) {
        return IdentifyFile(exchange, path, showMessage, limit);
    }

    std::vector<std::string> RecordedArguments() { return ReadLines(home / "identify_args.txt"); }

    testing_support::TempFolder home;
    testing_support::TempFolder media;
    testing_support::TempFolder engineFolder;
    const fs::path enginePath = engineFolder / "kestrava";
    testing_support::ScopedEnvironment environment;
    EngineExchange exchange;
    std::vector<std::string> messages;
    // The lambda captures this, so the fixture must outlive every call made through it.
    MessageSink showMessage = [this](const std::string& text) { messages.push_back(text); };
};

TEST_F(IdentifyTest, FileWithSpacesReachesTheEngineAsOneArgument) {
    const std::string path = Source("my clip.avi", "61.5 640 480");
    ASSERT_TRUE(Identify(path));
    EXPECT_EQ(exchange.Duration(), 61.5);
    EXPECT_EQ(exchange.Info().width, 640);
    EXPECT_EQ(exchange.Info().height, 480);
    // The quoted path arrived as one argument, followed by the identify flags and the exchange
    // folder with its trailing slash.
    EXPECT_EQ(RecordedArguments(), (std::vector<std::string>{path, "-vo", "null", "-nosound", "-identify",
                                                             "-currentfolder", home.Slash()}));
    // Stop was written first, so the engine ends right after identifying.
    EXPECT_EQ(exchange.Control().command, exchange::Stop);
    EXPECT_TRUE(messages.empty());
}

TEST_F(IdentifyTest, FileAcceptanceNeedsARecordWithNonZeroDuration) {
    // A zero duration is refused while a negative one is accepted, so the check is for non-zero,
    // not for positive.
    EXPECT_FALSE(Identify(Source("zero.avi", "0 320 240")));
    EXPECT_TRUE(Identify(Source("negative.avi", "-3 320 240")));
    // A record left by an earlier run is never taken for the new one.
    ASSERT_TRUE(Identify(Source("good.avi", "50 320 240")));
    // The fake engine writes no record for "none", so this run must fail, and the good run's
    // videoinfo.dat must no longer exist.
    EXPECT_FALSE(Identify(Source("unreadable.avi", "none")));
    EXPECT_FALSE(fs::exists(home / "videoinfo.dat"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(IdentifyTest, MissingEngineIdentifiesNothingSilently) {
    fs::remove(enginePath);
    // With the engine file absent, IdentifySource reports NotStarted and IdentifyFile then fails
    // without any message.
    EXPECT_EQ(IdentifySource(exchange, Source("a.avi", "10 320 240"), false), IdentifyRun::NotStarted);
    EXPECT_FALSE(Identify(Source("a.avi", "10 320 240")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(IdentifyTest, RunningEngineRefusesTheRun) {
    fs::remove(enginePath);
    // A sleeping process at the engine path, given the exchange folder, counts as the engine
    // running. Identification is refused with kEngineBusy, and that process is left running.
    testing_support::SleepingProcess running(enginePath, platform::ExchangeFolder());
    ASSERT_TRUE(engine::IsEngineRunning());
    EXPECT_FALSE(Identify(Source("a.avi", "10 320 240")));
    EXPECT_EQ(messages, std::vector<std::string>{texts::kEngineBusy});
    EXPECT_FALSE(running.Ended());
}

TEST_F(IdentifyTest, HungEngineIsEndedAfterTheWaitLimit) {
    const std::string path = Source("slow.avi", "hang");
    // The engine writes a record and then sleeps for a minute. With a 500 ms limit the run is
    // TimedOut, the process is ended and its record is removed, so a second attempt also fails.
    EXPECT_EQ(IdentifySource(exchange, path, false, 500ms), IdentifyRun::TimedOut);
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_FALSE(exchange.ReadVideoInfo());   // its record was deleted
    EXPECT_FALSE(Identify(path, 500ms));
}

TEST_F(IdentifyTest, DvdTitleIsIdentifiedAndListed) {
    ASSERT_TRUE(IdentifyDvdTitle(exchange, "E:\\", 2, showMessage));
    EXPECT_EQ(exchange.Duration(), 200.0);
    EXPECT_EQ(RecordedArguments(),
              (std::vector<std::string>{"dvd://2", "-dvd-device", "E:\\", "-vo", "null", "-nosound",
                                        "-identify", "-currentfolder", home.Slash()}));

    // Index 1 is the second title, which has 4 chapters in the fake record; false leaves titles
    // without a value.
    const DiscLists lists = FillDiscLists(exchange.Info(), 1, false);
    EXPECT_FALSE(lists.titles.has_value());
    EXPECT_EQ(lists.chapters, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(lists.subtitles, (std::vector<std::string>{"0:de", "none"}));
    EXPECT_EQ(lists.audio, (std::vector<std::string>{"0:en(ac3)", "1:fr(ac3)", "none"}));
}

TEST_F(IdentifyTest, ListCommandsIdentifyThroughTheEngine) {
    model_testing::FakeCommandHost host;
    host.chosenFiles[model::FileDialogKind::SourceFiles] = {Source("a.avi", "12.25 720 576"),
                                                           Source("b.avi", "none")};
    ExchangeIdentifier identifier(exchange, [&](const std::string& text) { host.ShowMessage(text); });
    model::JobList jobs;
    const model::ProfileRows rows = model::InitialProfileRows();
    // b.avi makes the engine write no record, so only a.avi becomes a job, and its 12.25 s shows
    // as end time 00:00:12.25.
    model::AddFiles(jobs, host, identifier, rows);
    ASSERT_EQ(jobs.Count(), 1);
    EXPECT_EQ(jobs.At(0).duration, 12.25);
    EXPECT_EQ(jobs.At(0).videoWidth, 720);
    EXPECT_EQ(jobs.At(0).endTime, "00:00:12.25");

    // A DVD title: the dialog's last record is read again, without a run.
    ASSERT_TRUE(IdentifyDvdTitle(exchange, "E:\\", 3, showMessage));
    // Deleting the argument log first means its absence afterwards shows that AddDvdTitle started
    // no engine.
    fs::remove(home / "identify_args.txt");
    host.dvdSelection = model::DvdSelection{.driveRoot = "E:\\", .titleNumber = 3};
    model::AddDvdTitle(jobs, host, identifier, rows);
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.At(1).duration, 300.0);
    // Title 3 lasts 300 s in the fake record and shows as 00:05:00, with no fraction when the
    // seconds are whole.
    EXPECT_EQ(jobs.At(1).endTime, "00:05:00");
    EXPECT_FALSE(fs::exists(home / "identify_args.txt"));
    EXPECT_TRUE(host.messages.empty());

    fs::remove(home / "videoinfo.dat");
    // With videoinfo.dat deleted, there is no record left to report a title from.
    EXPECT_FALSE(identifier.LastIdentifiedTitle().has_value());
}

TEST(DiscDrivesTest, DrivesComeInLetterOrder) {
    testing_support::ScopedEnvironment environment;
    environment.Set("ZELVANE_DVD_DRIVES", "G=/media/g.iso;E=/dev/sr7");
    std::vector<std::string> drives{"kept"};
    // ZELVANE_DVD_DRIVES supplies drives E and G. Entries already in the vector stay in front, the
    // appended drives come sorted, and the test allows further drives found on the system.
    FindDiscDrives(drives);
    ASSERT_GE(drives.size(), 3u);
    EXPECT_EQ(drives.front(), "kept");
    EXPECT_TRUE(std::is_sorted(drives.begin() + 1, drives.end()));
    const auto e = std::find(drives.begin(), drives.end(), "E:\\");
    const auto g = std::find(drives.begin(), drives.end(), "G:\\");
    EXPECT_NE(e, drives.end());
    EXPECT_NE(g, drives.end());
}

}  // namespace
