// The preview player with the fake engine as its engine: what it starts,
// what it writes into vctrl.dat, and what it tells its front end.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>
#include <variant>

#include "FileText.h"
#include "KestravaExchange.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "engine/ConversionState.h"
#include "engine/PreviewPlayer.h"
#include "engine/PreviewTexts.h"
#include "platform/CommandLine.h"

using namespace engine;
namespace fs = std::filesystem;
using testing_support::TempFolder;

namespace {

// The window id 77 reaches the engine as -wid 77; the picture is fitted into 186 by 138.
constexpr PlayerWindowFacts kWindow{77, 186, 138};

// The front end's part: what it shows of the player's events, the selected
// row, and the messages of refused commands.
struct FrontEnd {
    // Started and resumed record a pressed look (true), paused and ended a released one (false),
    // so tests can compare the whole history in order; the lock is needed because the player's
    // clock can send events while a test is reading Looks().
    void operator()(const PreviewEvent& event) {
        std::lock_guard lock(mutex);
        if (std::holds_alternative<PlaybackStarted>(event) || std::holds_alternative<PlaybackResumed>(event))
            buttonLooks.push_back(true);
        if (std::holds_alternative<PlaybackPaused>(event) || std::holds_alternative<PlaybackEnded>(event))
            buttonLooks.push_back(false);
        if (const auto* position = std::get_if<PlaybackPosition>(&event)) sliderPos = position->seconds;
        if (std::holds_alternative<PlaybackEnded>(event)) ++ends;
    }
    std::vector<bool> Looks() {
        std::lock_guard lock(mutex);
        return buttonLooks;
    }

    std::mutex mutex;
    std::vector<bool> buttonLooks;
    int ends = 0;
    double sliderPos = 0.0;
};

class PreviewPlayerTest : public testing::Test {
protected:
    // A copy of the fake engine of its own, so engines of other test programs
    // running at the same time are never taken for this player's.
    static void SetUpTestSuite() {
        engineFolder_ = new TempFolder;
        fs::copy_file(FAKE_ENGINE, *engineFolder_ / "kestrava");
    }
    static void TearDownTestSuite() { delete engineFolder_; }

    void SetUp() override {
        // A fresh ZELVANE_HOME for each test keeps vctrl.dat, vprog.dat and engine_runs.txt apart
        // between tests.
        environment_.Set("ZELVANE_ENGINE", (*engineFolder_ / "kestrava").string()).Set("ZELVANE_HOME", home_.Path());
        // Rows 0, 1 and 2 are three 4:3 jobs whose sources are named after their order.
        for (const char* name : {"first.avi", "second.avi", "third.avi"}) {
            auto job = std::make_unique<model::Job>();
            job->sourcePath = (home_ / name).string();
            job->audioChannel = "default";
            job->audioVolume = "default";
            job->videoWidth = 640;
            job->videoHeight = 480;
            jobs_.Append(std::move(job));
        }
        // std::ref makes the player call this frontEnd_, whose history the tests read, rather than
        // a copy of it.
        player_.Subscribe(std::ref(frontEnd_));
    }

    void Play(int row) { Refused(player_.PlayOrPause(row, kWindow)); }
    void PlayNeighbour(int row, int step) {
        std::string refusal;
        if (const std::optional<int> target = player_.NeighbourToPlay(step, row, refusal)) {
            shownRows_.push_back(*target);
            // Showing the row's settings gives the player that Job's span.
            player_.SetPlaySpan({*target * 10.0, *target * 10.0 + 5.0});
            Play(*target);
        } else {
            messages_.push_back(refusal);
        }
    }
    void Seek(int row, SeekRequest seek) { player_.SeekTo(row, seek, kWindow); }
    void Refused(const std::optional<std::string>& refusal) {
        if (refusal) messages_.push_back(*refusal);
    }

    void TearDown() override {
        // Writing Stop into the exchange file first lets a running engine end by itself, and
        // StopPlayback then finishes the player's side; afterwards no engine may be left running.
        testing_support::WriteEngineCommand(home_.Path(), exchange::Stop);
        player_.StopPlayback();
        EXPECT_FALSE(engine::IsEngineRunning());
    }

    // The arguments of every engine run, one list per run, once `count` runs
    // have recorded them (an engine records its run just after it started).
    std::vector<std::vector<std::string>> EngineRuns(std::size_t count = 0) const {
        // The file is polled for up to 10 s until it has count lines; with count 0 the first read
        // is returned at once, which tests use to see that no run happened.
        std::vector<std::string> lines;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while ((lines = testing_support::ReadLines(home_ / "engine_runs.txt")).size() < count &&
               std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::vector<std::string>> runs;
        for (const std::string& line : lines) runs.push_back(platform::SplitCommandLine(line));
        return runs;
    }

    static std::string ValueOf(const std::vector<std::string>& args, const std::string& option) {
        // i + 1 < size keeps an option at the very end from reading past the list; a missing
        // option gives an empty string.
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == option) return args[i + 1];
        return {};
    }

    exchange::EngineCommand WrittenCommand() const {
        exchange::EngineControl control;
        // vctrl.dat must be exactly one EngineControl in size; copying at most that many bytes
        // keeps a short file from being overread, while the expectation reports the mismatch.
        const std::string bytes = testing_support::ReadText(home_ / "vctrl.dat");
        EXPECT_EQ(bytes.size(), sizeof control);
        std::memcpy(&control, bytes.data(), std::min(bytes.size(), sizeof control));
        return static_cast<exchange::EngineCommand>(control.command);
    }

    static TempFolder* engineFolder_;
    TempFolder home_;
    testing_support::ScopedEnvironment environment_;
    model::JobList jobs_;
    EngineExchange exchange_;
    engine::ConversionState conversion_;
    FrontEnd frontEnd_;
    std::vector<int> shownRows_;
    std::vector<std::string> messages_;
    // Members are built in declaration order, so the job list, exchange and conversion state exist
    // before the player that is given them, and are destroyed after it.
    PreviewPlayer player_{jobs_, exchange_, conversion_};
};

TempFolder* PreviewPlayerTest::engineFolder_ = nullptr;

TEST_F(PreviewPlayerTest, PlayStartsTheSelectedJobsSpan) {
    player_.SetPlaySpan({10.0, 70.0});
    Play(1);

    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string>& args = runs[0];
    // A recorded line holds only the engine's arguments, so the source path comes first.
    EXPECT_EQ(args[0], (home_ / "second.avi").string());
    EXPECT_EQ(ValueOf(args, "-ss"), "10.000000");
    EXPECT_EQ(ValueOf(args, "-endpos"), "60.000000");
    EXPECT_EQ(ValueOf(args, "-wid"), "77");
    // The engine's current folder is the home folder with a trailing slash.
    EXPECT_EQ(ValueOf(args, "-currentfolder"), home_.Slash());
    EXPECT_TRUE(engine::IsEngineRunning());
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_FALSE(player_.IsPausedPlayback());
    EXPECT_EQ(frontEnd_.Looks(), std::vector<bool>{true});
    EXPECT_EQ(WrittenCommand(), exchange::Run);
}

TEST_F(PreviewPlayerTest, PlayDuringPlaybackPausesThenResumes) {
    Play(0);
    // A second Play on the same row pauses and a third resumes; all three go through the control
    // file, so only one engine run is expected.
    Play(0);
    EXPECT_EQ(WrittenCommand(), exchange::Pause);
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_TRUE(player_.IsPausedPlayback());
    Play(0);
    EXPECT_EQ(WrittenCommand(), exchange::Run);
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_FALSE(player_.IsPausedPlayback());

    EXPECT_EQ(frontEnd_.Looks(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(EngineRuns(1).size(), 1u);
}

TEST_F(PreviewPlayerTest, StopEndsTheEngine) {
    Play(0);
    player_.StopPlayback();

    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_EQ(WrittenCommand(), exchange::Stop);
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_FALSE(player_.IsPausedPlayback());
    // StopPlayback sends an ended event, which records the released look and counts once in ends.
    EXPECT_EQ(frontEnd_.Looks(), (std::vector<bool>{true, false}));
    EXPECT_EQ(frontEnd_.ends, 1);
}

TEST_F(PreviewPlayerTest, TheClockNoticesThatTheEngineHasEnded) {
    Play(0);
    // Three clock periods pass with the engine still alive, so the clock must not report an end
    // before there is one.
    std::this_thread::sleep_for(kPreviewTimerPeriod * 3);
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_EQ(frontEnd_.Looks(), std::vector<bool>{true});

    // The engine ends on its own (here: told by someone else).
    testing_support::WriteEngineCommand(home_.Path(), exchange::Stop);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Waits until the clock has noticed the end and sent the second look.
    while (frontEnd_.Looks().size() < 2 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_EQ(frontEnd_.Looks(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(player_.IsPausedPlayback());
}

struct NeighbourCase {
    int selected;
    int step;
    int played;
};

class PreviewNeighbourTest : public PreviewPlayerTest, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(PreviewNeighbourTest, PlaysTheNeighbourRowWithItsOwnSpan) {
    PlayNeighbour(GetParam().selected, GetParam().step);

    const int played = GetParam().played;
    EXPECT_EQ(shownRows_, std::vector<int>{played});
    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string>& args = runs[0];
    EXPECT_EQ(args[0], jobs_.At(played).sourcePath);
    // std::to_string prints a double with six decimals, in the same form as the command line.
    EXPECT_EQ(ValueOf(args, "-ss"), std::to_string(played * 10.0));
    EXPECT_EQ(ValueOf(args, "-endpos"), "5.000000");
}

// At row 0 a step back and at row 2 a step forward replay the same row, so the step stays within
// the list; from row 1 it moves to row 0 or row 2.
INSTANTIATE_TEST_SUITE_P(Rows, PreviewNeighbourTest,
                         testing::Values(NeighbourCase{0, -1, 0}, NeighbourCase{2, +1, 2}, NeighbourCase{1, -1, 0},
                                         NeighbourCase{1, +1, 2}));

TEST_F(PreviewPlayerTest, NextDuringPlaybackStopsTheFirstEngine) {
    Play(0);
    // Moving on during playback ends the first engine (a released look) before the second starts
    // (a pressed look).
    PlayNeighbour(0, +1);
    const auto runs = EngineRuns(2);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1][0], jobs_.At(1).sourcePath);
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_EQ(frontEnd_.Looks(), (std::vector<bool>{true, false, true}));
}

TEST_F(PreviewPlayerTest, SeekOutsideTheClipRestartsAtTheClipStart) {
    player_.SetPlayClipped(true);
    player_.SetPlaySpan({20.0, 30.0});
    Play(0);
    testing_support::WriteText(home_ / "vprog.dat", "stale position");

    // The slider at 45 lies outside the clip from 20 to 30, so playback restarts at 20 for 30 − 20
    // = 10 s, the slider is set back to 20 and the stale vprog.dat is removed.
    Seek(0, {45.0, 100.0, 20.0, 30.0});

    EXPECT_EQ(frontEnd_.sliderPos, 20.0);
    EXPECT_FALSE(fs::exists(home_ / "vprog.dat"));
    const auto runs = EngineRuns(2);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(ValueOf(runs[1], "-ss"), "20.000000");
    EXPECT_EQ(ValueOf(runs[1], "-endpos"), "10.000000");
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_EQ(frontEnd_.Looks().back(), true);
}

TEST_F(PreviewPlayerTest, SeekInsideTheClipStartsThere) {
    player_.SetPlayClipped(true);
    // 25.5 lies inside the clip, so playback starts there and runs to the clip's end: 30 − 25.5 =
    // 4.5 s.
    Seek(0, {25.5, 100.0, 20.0, 30.0});
    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(ValueOf(runs[0], "-ss"), "25.500000");
    EXPECT_EQ(ValueOf(runs[0], "-endpos"), "4.500000");
}

TEST_F(PreviewPlayerTest, SeekWhileIdlePlaysFromTheSliderToTheEnd) {
    // Without clipping the second value ends playback: from 40 to 90 gives -endpos 50, and the
    // span's start moves to 40.
    Seek(2, {40.0, 90.0, 0.0, 0.0});

    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0][0], jobs_.At(2).sourcePath);
    EXPECT_EQ(ValueOf(runs[0], "-ss"), "40.000000");
    EXPECT_EQ(ValueOf(runs[0], "-endpos"), "50.000000");
    EXPECT_EQ(player_.Span().start, 40.0);
    EXPECT_EQ(frontEnd_.sliderPos, 40.0);
    EXPECT_TRUE(player_.PreviewRunning());
}

TEST_F(PreviewPlayerTest, WithoutASelectedRowNothingStarts) {
    // Row -1 means nothing is selected. Seek passes no refusal back through this fixture, so the
    // three messages come from Play and the two neighbour steps.
    Play(-1);
    PlayNeighbour(-1, +1);
    PlayNeighbour(-1, -1);
    Seek(-1, {3.0, 100.0, 0.0, 0.0});
    EXPECT_EQ(messages_, std::vector<std::string>(3, texts::kSelectVideoFirst));
    EXPECT_TRUE(EngineRuns().empty());
    EXPECT_TRUE(frontEnd_.Looks().empty());
}

TEST_F(PreviewPlayerTest, NothingPlaysWhileABatchRunIsAlive) {
    conversion_.runAlive = true;   // between two engine runs of the batch
    Play(0);
    PlayNeighbour(0, +1);
    Seek(0, {3.0, 100.0, 0.0, 0.0});
    conversion_.runAlive = false;

    // Play and the neighbour step each give their own message, Seek adds none, and no row is shown
    // because the step was refused.
    EXPECT_EQ(messages_, (std::vector<std::string>{texts::kStopConvertingFirst, texts::kStopConverting}));
    EXPECT_TRUE(EngineRuns().empty());
    EXPECT_TRUE(shownRows_.empty());
}

TEST_F(PreviewPlayerTest, MissingEngineLeavesThePlayerIdleAndSilent) {
    // The engine path is changed after SetUp, so starting fails; the player stays idle, sends no
    // events and gives no refusal message.
    environment_.Set("ZELVANE_ENGINE", (home_ / "no-such-engine").string());
    Play(0);
    Seek(0, {3.0, 100.0, 0.0, 0.0});

    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_FALSE(player_.IsPausedPlayback());
    EXPECT_TRUE(frontEnd_.Looks().empty());
}

}  // namespace
