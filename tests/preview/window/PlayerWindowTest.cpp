// The player window with the real engine drawing into it: the preview shows
// video, Stop ends the engine, and the preview tick notices the end of a
// short span.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <atomic>
#include <chrono>
#include <functional>
#include <variant>
#include <thread>

#include "MediaFixtures.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "engine/ConversionState.h"
#include "engine/PreviewPlayer.h"
#include "ui/PlayerWindow.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

using namespace std::chrono_literals;

constexpr int kWidth = 186, kHeight = 138;   // the main window's player window
constexpr QRgb kKey = engine::kColourKey;

// Pixels of `image` whose colour is not `rgb`.
int PixelsOtherThan(const QImage& image, QRgb rgb) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) != rgb;
    return count;
}

// Processes events until `done` holds; false when it still does not after
// `limit` (a bound for a broken engine, not a measured time).
bool Eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = 15s) {
    for (auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        if (done()) return true;
        QTest::qWait(20);
    }
    return done();
}

// The main window's part, as it does it: the button's look from the
// player's events, the pause marker taken away by Play, and shown by a press
// while paused.
struct FrontEnd {
    void operator()(const PreviewEvent& event) {
        buttonToggled = std::holds_alternative<PlaybackStarted>(event) || std::holds_alternative<PlaybackResumed>(event);
    }
    std::atomic<bool> buttonToggled = false;
};

class PlayerWindowTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        media_ = new TempFolder;
        clip_ = testing_support::MakeClip(media_->Path(), {.fileName = "clip.mp4",
                                                            .outputOptions = {"-c:v", "mpeg4", "-c:a", "aac"},
                                                            .seconds = 8.0,
                                                            .size = "320x240"})
                    .string();
    }
    static void TearDownTestSuite() { delete media_; }

    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no X server";
        environment_.Set("ZELVANE_ENGINE", KESTRAVA_PATH).Set("ZELVANE_HOME", home_.Path())
            .Set("SDL_AUDIODRIVER", "dummy");
        auto job = std::make_unique<model::Job>();
        job->sourcePath = clip_;
        job->audioChannel = "default";
        job->audioVolume = "default";
        job->videoWidth = 320;
        job->videoHeight = 240;
        jobs_.Append(std::move(job));

        top_.resize(kWidth + 20, kHeight + 20);
        window_.setGeometry(10, 10, kWidth, kHeight);
        top_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&top_));
        player_.Subscribe(std::ref(frontEnd_));
    }

    void TearDown() override { player_.StopPlayback(); }

    QImage Shown() { return window_.screen()->grabWindow(window_.winId()).toImage(); }

    static TempFolder* media_;
    static std::string clip_;
    TempFolder home_;
    testing_support::ScopedEnvironment environment_;
    QWidget top_;
    ui::PlayerWindow window_{&top_};
    FrontEnd frontEnd_;
    model::JobList jobs_;
    EngineExchange exchange_;
    engine::ConversionState conversion_;
    PreviewPlayer player_{jobs_, exchange_, conversion_};

    void Play() {
        window_.SetPaused(false);
        player_.PlayOrPause(0, {static_cast<unsigned long>(window_.winId()), window_.width(), window_.height()});
    }
};

TempFolder* PlayerWindowTest::media_ = nullptr;
std::string PlayerWindowTest::clip_;

TEST_F(PlayerWindowTest, ShowsTheColourKeyUntilPlayThenVideo) {
    EXPECT_EQ(PixelsOtherThan(Shown(), kKey), 0);
    player_.SetPlaySpan({0.0, 6.0});
    Play();
    ASSERT_TRUE(engine::IsEngineRunning());
    // The test picture fills the window's height; only the side bars are black.
    EXPECT_TRUE(Eventually([&] { return PixelsOtherThan(Shown(), kKey) > kWidth * kHeight / 2; }));

    player_.StopPlayback();
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_FALSE(player_.PreviewRunning());
    EXPECT_FALSE(frontEnd_.buttonToggled);
}

TEST_F(PlayerWindowTest, TheClockNoticesTheEndOfAShortSpan) {
    player_.SetPlaySpan({1.0, 1.5});
    Play();
    ASSERT_TRUE(player_.PreviewRunning());
    EXPECT_TRUE(frontEnd_.buttonToggled);
    EXPECT_TRUE(Eventually([&] { return !player_.PreviewRunning(); }));
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_FALSE(frontEnd_.buttonToggled);
}

TEST_F(PlayerWindowTest, PauseMarkerWhileHeldDuringAPause) {
    player_.SetPlaySpan({0.0, 6.0});
    Play();
    Play();   // paused
    if (player_.IsPausedPlayback()) window_.SetPaused(true);   // a press in the drag strip
    ASSERT_TRUE(window_.Paused());
    const QImage marker = window_.grab().toImage();
    const int white = PixelsOtherThan(marker, 0x000000);
    EXPECT_GT(white, 50);                       // the two lines of text
    EXPECT_LT(white, kWidth * kHeight / 4);     // on black
    EXPECT_EQ(marker.pixel(2, 2) & 0xFFFFFF, 0x000000u);

    Play();
    EXPECT_FALSE(window_.Paused());
    EXPECT_EQ(PixelsOtherThan(window_.grab().toImage(), kKey), 0);
}

}  // namespace
