// The preview player with the fake engine as its engine: what it starts,
// what it writes into vctrl.dat, and how the window is told.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <thread>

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

constexpr PlayerWindowFacts kWindow{77, 186, 138};

struct RecordingHost final : PreviewHost {
    PlayerWindowFacts PlayerWindow() override { return kWindow; }
    void SetPlayerPaused(bool paused) override { playerPaused = paused; }
    void SetPlayButtonToggled(bool toggled) override { buttonLooks.push_back(toggled); }
    int SelectedRow() override { return selectedRow; }
    void SelectRow(int row) override { selectedRow = row; }
    void ShowRowSettings(int row) override {
        shownRows.push_back(row);
        if (player) player->SetPlaySpan({row * 10.0, row * 10.0 + 5.0});
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void StartPreviewTimer() override { timerRunning = true; }
    void StopPreviewTimer() override { timerRunning = false; }
    double PositionSliderPos() override { return sliderPos; }
    double PositionSliderMaximum() override { return sliderMaximum; }
    void SetPositionSliderPos(double seconds) override { sliderPos = seconds; }
    SliderRange RangeSliderSelection() override { return clip; }

    PreviewPlayer* player = nullptr;
    bool playerPaused = false;
    std::vector<bool> buttonLooks;
    int selectedRow = -1;
    std::vector<int> shownRows;
    std::vector<std::string> messages;
    bool timerRunning = false;
    double sliderPos = 0.0;
    double sliderMaximum = 100.0;
    SliderRange clip;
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
        environment_.Set("ZELVANE_ENGINE", (*engineFolder_ / "kestrava").string()).Set("ZELVANE_HOME", home_.Path());
        for (const char* name : {"first.avi", "second.avi", "third.avi"}) {
            auto job = std::make_unique<model::Job>();
            job->sourcePath = (home_ / name).string();
            job->audioChannel = "default";
            job->audioVolume = "default";
            job->videoWidth = 640;
            job->videoHeight = 480;
            jobs_.Append(std::move(job));
        }
        host_.player = &player_;
    }

    void TearDown() override {
        testing_support::WriteEngineCommand(home_.Path(), exchange::Stop);
        player_.StopPlayback();
        EXPECT_FALSE(engine::IsEngineRunning());
    }

    // The arguments of every engine run, one list per run, once `count` runs
    // have recorded them (an engine records its run just after it started).
    std::vector<std::vector<std::string>> EngineRuns(std::size_t count = 0) const {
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
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
            if (args[i] == option) return args[i + 1];
        return {};
    }

    exchange::EngineCommand WrittenCommand() const {
        exchange::EngineControl control;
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
    RecordingHost host_;
    PreviewPlayer player_{jobs_, exchange_, conversion_, host_};
};

TempFolder* PreviewPlayerTest::engineFolder_ = nullptr;

TEST_F(PreviewPlayerTest, PlayStartsTheSelectedJobsSpan) {
    host_.selectedRow = 1;
    player_.SetPlaySpan({10.0, 70.0});
    player_.PlayOrPause();

    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string>& args = runs[0];
    EXPECT_EQ(args[0], (home_ / "second.avi").string());
    EXPECT_EQ(ValueOf(args, "-ss"), "10.000000");
    EXPECT_EQ(ValueOf(args, "-endpos"), "60.000000");
    EXPECT_EQ(ValueOf(args, "-wid"), "77");
    EXPECT_EQ(ValueOf(args, "-currentfolder"), home_.Slash());
    EXPECT_TRUE(engine::IsEngineRunning());
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_TRUE(player_.IsPlayerActive());
    EXPECT_TRUE(host_.timerRunning);
    EXPECT_EQ(host_.buttonLooks, std::vector<bool>{true});
    EXPECT_EQ(WrittenCommand(), exchange::Run);
}

TEST_F(PreviewPlayerTest, PlayDuringPlaybackPausesThenResumes) {
    host_.selectedRow = 0;
    player_.PlayOrPause();
    player_.PlayOrPause();
    EXPECT_EQ(WrittenCommand(), exchange::Pause);
    EXPECT_FALSE(player_.PreviewRunning());
    player_.PlayOrPause();
    EXPECT_EQ(WrittenCommand(), exchange::Run);
    EXPECT_TRUE(player_.PreviewRunning());

    EXPECT_EQ(host_.buttonLooks, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(EngineRuns(1).size(), 1u);
}

TEST_F(PreviewPlayerTest, PauseMarkerShowsOnlyWhilePaused) {
    host_.selectedRow = 0;
    player_.PlayOrPause();
    player_.PressInDragStrip();
    EXPECT_FALSE(host_.playerPaused);
    player_.PlayOrPause();
    player_.PressInDragStrip();
    EXPECT_TRUE(host_.playerPaused);
    player_.PlayOrPause();   // resuming clears it
    EXPECT_FALSE(host_.playerPaused);
}

TEST_F(PreviewPlayerTest, StopEndsTheEngine) {
    host_.selectedRow = 0;
    player_.PlayOrPause();
    player_.StopPlayback();

    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_EQ(WrittenCommand(), exchange::Stop);
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_FALSE(player_.IsPlayerActive());
    EXPECT_FALSE(host_.timerRunning);
    EXPECT_EQ(host_.buttonLooks, (std::vector<bool>{true, false}));
}

TEST_F(PreviewPlayerTest, TickNoticesThatTheEngineHasEnded) {
    host_.selectedRow = 0;
    player_.PlayOrPause();
    player_.Tick();
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_TRUE(host_.timerRunning);

    // The engine ends on its own (here: told by someone else).
    testing_support::WriteEngineCommand(home_.Path(), exchange::Stop);
    while (engine::IsEngineRunning()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    player_.Tick();
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_FALSE(host_.timerRunning);
    EXPECT_EQ(host_.buttonLooks.back(), false);
    EXPECT_FALSE(player_.IsPlayerActive());
}

struct NeighbourCase {
    int selected;
    bool next;
    int played;
};

class PreviewNeighbourTest : public PreviewPlayerTest, public testing::WithParamInterface<NeighbourCase> {};

TEST_P(PreviewNeighbourTest, PlaysTheNeighbourRowWithItsOwnSpan) {
    host_.selectedRow = GetParam().selected;
    if (GetParam().next) player_.PlayNext();
    else player_.PlayPrevious();

    const int played = GetParam().played;
    EXPECT_EQ(host_.selectedRow, played);
    EXPECT_EQ(host_.shownRows, std::vector<int>{played});
    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    const std::vector<std::string>& args = runs[0];
    EXPECT_EQ(args[0], jobs_.At(played).sourcePath);
    EXPECT_EQ(ValueOf(args, "-ss"), std::to_string(played * 10.0));
    EXPECT_EQ(ValueOf(args, "-endpos"), "5.000000");
}

INSTANTIATE_TEST_SUITE_P(Rows, PreviewNeighbourTest,
                         testing::Values(NeighbourCase{0, false, 0}, NeighbourCase{2, true, 2},
                                         NeighbourCase{1, false, 0}, NeighbourCase{1, true, 2}));

TEST_F(PreviewPlayerTest, NextDuringPlaybackStopsTheFirstEngine) {
    host_.selectedRow = 0;
    player_.PlayOrPause();
    player_.PlayNext();
    const auto runs = EngineRuns(2);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1][0], jobs_.At(1).sourcePath);
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_EQ(host_.buttonLooks, (std::vector<bool>{true, false, true}));
}

TEST_F(PreviewPlayerTest, SeekOutsideTheClipRestartsAtTheClipStart) {
    host_.selectedRow = 0;
    player_.SetPlayClipped(true);
    host_.clip = {20.0, 30.0};
    player_.SetPlaySpan({20.0, 30.0});
    player_.PlayOrPause();
    testing_support::WriteText(home_ / "vprog.dat", "stale position");

    host_.sliderPos = 45.0;
    player_.SeekTo();

    EXPECT_EQ(host_.sliderPos, 20.0);
    EXPECT_FALSE(fs::exists(home_ / "vprog.dat"));
    const auto runs = EngineRuns(2);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(ValueOf(runs[1], "-ss"), "20.000000");
    EXPECT_EQ(ValueOf(runs[1], "-endpos"), "10.000000");
    EXPECT_TRUE(player_.PreviewRunning());
    EXPECT_EQ(host_.buttonLooks.back(), true);
}

TEST_F(PreviewPlayerTest, SeekInsideTheClipStartsThere) {
    host_.selectedRow = 0;
    player_.SetPlayClipped(true);
    host_.clip = {20.0, 30.0};
    host_.sliderPos = 25.5;
    player_.SeekTo();
    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(ValueOf(runs[0], "-ss"), "25.500000");
    EXPECT_EQ(ValueOf(runs[0], "-endpos"), "4.500000");
}

TEST_F(PreviewPlayerTest, SeekWhileIdlePlaysFromTheSliderToTheEnd) {
    host_.selectedRow = 2;
    host_.sliderPos = 40.0;
    host_.sliderMaximum = 90.0;
    player_.SeekTo();

    const auto runs = EngineRuns(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0][0], jobs_.At(2).sourcePath);
    EXPECT_EQ(ValueOf(runs[0], "-ss"), "40.000000");
    EXPECT_EQ(ValueOf(runs[0], "-endpos"), "50.000000");
    EXPECT_EQ(player_.Span().start, 40.0);
    EXPECT_EQ(host_.sliderPos, 40.0);
    EXPECT_TRUE(player_.PreviewRunning());
}

TEST_F(PreviewPlayerTest, WithoutASelectedRowNothingStarts) {
    player_.PlayOrPause();
    player_.PlayNext();
    player_.PlayPrevious();
    player_.SeekTo();
    EXPECT_EQ(host_.messages, std::vector<std::string>(3, texts::kSelectVideoFirst));
    EXPECT_TRUE(EngineRuns().empty());
    EXPECT_TRUE(host_.buttonLooks.empty());
}

TEST_F(PreviewPlayerTest, NothingPlaysWhileABatchRunIsAlive) {
    host_.selectedRow = 0;
    conversion_.runAlive = true;   // between two engine runs of the batch
    player_.PlayOrPause();
    player_.PlayNext();
    player_.SeekTo();
    conversion_.runAlive = false;

    EXPECT_EQ(host_.messages, (std::vector<std::string>{texts::kStopConvertingFirst, texts::kStopConverting}));
    EXPECT_TRUE(EngineRuns().empty());
    EXPECT_EQ(host_.selectedRow, 0);
}

TEST_F(PreviewPlayerTest, MissingEngineLeavesThePlayerIdleAndSilent) {
    environment_.Set("ZELVANE_ENGINE", (home_ / "no-such-engine").string());
    host_.selectedRow = 0;
    player_.PlayOrPause();
    host_.sliderPos = 3.0;
    player_.SeekTo();

    EXPECT_TRUE(host_.messages.empty());
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_FALSE(player_.IsPlayerActive());
    EXPECT_TRUE(host_.buttonLooks.empty());
    EXPECT_FALSE(host_.timerRunning);
}

}  // namespace
