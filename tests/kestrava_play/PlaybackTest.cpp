// Playback into a window the test owns, on a private X server: the window
// shows video instead of its colour key, Pause holds the position, Stop ends
// the engine, and the engine ends by itself after -endpos.
#include "BackgroundProcess.h"
#include "KestravaExchange.h"
#include "ScopedEnvironment.h"
#include "Subprocess.h"
#include "TempFolder.h"
#include "XvfbServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using testing_support::BackgroundProcess;
using testing_support::TempFolder;
namespace fs = std::filesystem;

constexpr std::uint32_t kColourKey = 0x000102;
constexpr int kWidth = 186, kHeight = 138;   // the converter's player window
constexpr double kClipSeconds = 8.0;

class PlaybackTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        media_ = new TempFolder;
        auto made = testing_support::Run(
            {"ffmpeg", "-y", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
             "testsrc=size=320x240:rate=25:duration=" + std::to_string(kClipSeconds), "-f", "lavfi", "-i",
             "sine=frequency=440:duration=" + std::to_string(kClipSeconds), "-c:v", "mpeg4", "-c:a", "aac",
             (*media_ / "clip.mp4").string()});
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    static void TearDownTestSuite() { delete media_; }

    // Plays the clip's span [start, start + length] into the test's window,
    // with the command line the converter builds.
    std::unique_ptr<BackgroundProcess> Play(double start, double length) {
        testing_support::WriteEngineCommand(exchange_.Path(), exchange::Run);
        return std::make_unique<BackgroundProcess>(
            std::vector<std::string>{KESTRAVA_PATH, (*media_ / "clip.mp4").string(), "-ss", std::to_string(start),
                                     "-endpos", std::to_string(length), "-vf",
                                     "scale=-2:138,harddup,expand=186:138:-1:-1:1", "-framedrop", "-autosync", "0",
                                     "-mc", "0", "-slave", "-wid", std::to_string(window_.Id()), "-colorkey",
                                     "0x000102", "-keepaspect", "-priority", "abovenormal", "-ao", "dsound", "-vo",
                                     "directx", "-currentfolder", exchange_.Slash()},
            std::map<std::string, std::string>{{"DISPLAY", x_.Display()}, {"SDL_AUDIODRIVER", "dummy"}});
    }

    double Position() { return testing_support::ReadEngineProgress(exchange_.Path()).value_or(-1.0); }

    // Waits (for at most `timeout`) until the position passes `seconds`.
    bool ReachesPosition(double seconds, std::chrono::milliseconds timeout = 10s) {
        for (auto end = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < end;
             std::this_thread::sleep_for(20ms))
            if (Position() > seconds) return true;
        return false;
    }

    void Send(exchange::EngineCommand command) { testing_support::WriteEngineCommand(exchange_.Path(), command); }

    static TempFolder* media_;
    testing_support::XvfbServer x_;
    testing_support::TestWindow window_{x_.Display(), kWidth, kHeight, kColourKey};
    TempFolder exchange_;
};

TempFolder* PlaybackTest::media_ = nullptr;

TEST_F(PlaybackTest, TheWindowShowsVideoInsteadOfTheColourKey) {
    ASSERT_TRUE(window_.Valid());
    EXPECT_EQ(window_.PixelsOtherThan(kColourKey), 0);
    auto engine = Play(0, 5);
    ASSERT_TRUE(ReachesPosition(1.0));
    // The test picture fills the whole window height; the side bars are black.
    EXPECT_GT(window_.PixelsOtherThan(kColourKey), kWidth * kHeight / 2);
    Send(exchange::Stop);
    EXPECT_EQ(engine->Wait(5s), 0);
}

TEST_F(PlaybackTest, PauseHoldsThePositionAndRunResumes) {
    ASSERT_TRUE(window_.Valid());
    auto engine = Play(0, kClipSeconds);
    ASSERT_TRUE(ReachesPosition(0.5));
    Send(exchange::Pause);
    std::this_thread::sleep_for(500ms);
    const double held = Position();
    std::this_thread::sleep_for(700ms);
    EXPECT_EQ(Position(), held);
    EXPECT_TRUE(engine->Running());

    Send(exchange::Run);
    EXPECT_TRUE(ReachesPosition(held + 0.3));
    Send(exchange::Stop);
    EXPECT_EQ(engine->Wait(5s), 0);
}

TEST_F(PlaybackTest, StopEndsTheEngine) {
    ASSERT_TRUE(window_.Valid());
    auto engine = Play(0, kClipSeconds);
    ASSERT_TRUE(ReachesPosition(0.3));
    Send(exchange::Stop);
    EXPECT_EQ(engine->Wait(5s), 0);
}

TEST_F(PlaybackTest, TheEngineEndsByItselfAfterTheSpan) {
    ASSERT_TRUE(window_.Valid());
    auto engine = Play(2.0, 1.5);
    EXPECT_EQ(engine->Wait(15s), 0);
    // Positions count from the start of the source.
    EXPECT_GT(Position(), 3.0);
    EXPECT_LE(Position(), 3.6);
}

// A test whose private server did not start gets no window, rather than one
// on whatever display the environment names.
TEST(TestWindowTest, NoDisplayGivesNoWindowWhateverTheEnvironmentSays) {
    testing_support::XvfbServer x;
    ASSERT_FALSE(x.Display().empty());
    testing_support::ScopedEnvironment environment;
    environment.Set("DISPLAY", x.Display());
    const testing_support::TestWindow window("", kWidth, kHeight, kColourKey);
    EXPECT_FALSE(window.Valid());
}

}  // namespace
