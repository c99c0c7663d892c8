// The preview through the main window, with the real engine drawing into the
// player window on a private X server: a click on a row and Play show video,
// Play again pauses, Stop ends the engine, a short clip ends by itself, a
// double click on another row plays that row instead, a press in the drag
// strip shows the pause marker and the position slider restarts the preview.
#include <QApplication>

#include "PlayingWindowTest.h"
#include "controls/BitmapSlider.h"
#include "engine/ConversionState.h"
#include "contract/ExchangeRecords.h"
#include "ui/PlayerWindow.h"

namespace {

using window_testing::WaitUntil;

using namespace window_preview;

using PreviewTest = PlayingWindowTest;

TEST_F(PreviewTest, PlayShowsVideoPlayAgainPausesAndStopEndsTheEngine) {
    const std::string clip = Clip("clip.mp4", 8.0);
    ASSERT_EQ(Add({clip}), 1);
    ClickRow(0);
    ASSERT_EQ(Window().SelectedRow(), 0);
    EXPECT_NEAR(Window().Session().PreviewSpan().end, 8.0, 0.2);
    EXPECT_EQ(VideoPixels(), 0);

    ClickPlay();
    ASSERT_TRUE(engine::IsEngineRunning());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(Window().Session().Previewing());

    ASSERT_TRUE(Window().Dispatch(kPlay));
    EXPECT_TRUE(PlayLook());
    EXPECT_FALSE(Window().Session().Previewing());
    EXPECT_TRUE(engine::IsEngineRunning());
    // A paused player keeps showing its last frame: whatever the pause made
    // the window repaint has been painted by now.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_TRUE(ShowsVideo());

    ASSERT_TRUE(Window().Dispatch(kPlay));
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(Window().Session().Previewing());

    ASSERT_TRUE(Window().Dispatch(kStopPlaying));
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_TRUE(PlayLook());
    EXPECT_FALSE(Window().Session().Previewing());
    // The stopped engine's last frame does not stay behind.
    EXPECT_TRUE(WaitUntil([this] { return VideoPixels() == 0; }, 10));
}

TEST_F(PreviewTest, TheTimerNoticesTheEndOfAShortClip) {
    ASSERT_EQ(Add({Clip("short.mp4", 1.0)}), 1);
    ClickRow(0);
    ClickPlay();
    ASSERT_TRUE(engine::IsEngineRunning());
    ASSERT_FALSE(PlayLook());

    // Only the window's own preview timer runs the ticks here.
    EXPECT_TRUE(WaitUntil([this] { return PlayLook(); }, 60));
    EXPECT_FALSE(Window().Session().Previewing());
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_FALSE(Controls().playerWindow->Paused());
    EXPECT_TRUE(WaitUntil([this] { return VideoPixels() == 0; }, 10));

    // Play afterwards starts the clip afresh.
    ClickPlay();
    EXPECT_TRUE(engine::IsEngineRunning());
    EXPECT_FALSE(PlayLook());
}

TEST_F(PreviewTest, ADoubleClickOnAnotherRowPlaysThatRowInstead) {
    const std::string first = Clip("first.mp4", 8.0), second = Clip("second.mp4", 6.0);
    ASSERT_EQ(Add({first, second}), 2);
    ClickRow(0);
    ClickPlay();
    ASSERT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
    ASSERT_EQ(RunningEngineCommandLines().size(), 1u);
    ASSERT_NE(RunningEngineCommandLines().front().find(first), std::string::npos);

    DoubleClickRow(1);
    EXPECT_EQ(Window().SelectedRow(), 1);
    EXPECT_NEAR(Window().Session().PreviewSpan().end, 6.0, 0.2);
    ASSERT_TRUE(engine::IsEngineRunning());
    const std::vector<std::string> engines = RunningEngineCommandLines();
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_NE(engines.front().find(second), std::string::npos) << engines.front();
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(Window().Session().Previewing());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));

    // The Stop the click on the new row sent is not left for the new engine.
    EXPECT_EQ(ControlCommand(), exchange::Run);
}

TEST_F(PreviewTest, APressInTheDragStripWhilePausedShowsThePauseMarker) {
    PlayFirstRow(8.0);
    QTest::mousePress(&Window(), Qt::LeftButton, {}, {300, 10});
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, {300, 10});
    EXPECT_FALSE(Controls().playerWindow->Paused()) << "no marker while playing";

    ASSERT_TRUE(Window().Dispatch(kPlay));
    QTest::mousePress(&Window(), Qt::LeftButton, {}, {300, 10});
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, {300, 10});
    ASSERT_TRUE(Controls().playerWindow->Paused());
    // Black with two lines of white text instead of the picture.
    const int area = Controls().playerWindow->width() * Controls().playerWindow->height();
    EXPECT_TRUE(WaitUntil([&] {
        const int text = PixelsOtherThan(0x000000);
        return text > 50 && text < area / 4;
    }, 10));

    ASSERT_TRUE(Window().Dispatch(kPlay));
    EXPECT_FALSE(Controls().playerWindow->Paused());
    EXPECT_TRUE(Window().Session().Previewing());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
}

TEST_F(PreviewTest, ReleasingThePositionSliderPlaysFromThere) {
    PlayFirstRow(8.0);
    controls::BitmapSlider& slider = *Controls().positionSlider;
    const QPoint there(slider.width() * 3 / 4, slider.height() / 2);
    QTest::mousePress(&slider, Qt::LeftButton, {}, there);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, there);
    ASSERT_TRUE(WaitUntil([&] { return Window().Session().PreviewSpan().start > 0.0; }, 10));

    const double position = slider.GetPos();
    EXPECT_GT(position, 4.0);
    EXPECT_LT(position, 8.0);
    EXPECT_DOUBLE_EQ(Window().Session().PreviewSpan().start, position);
    EXPECT_NEAR(Window().Session().PreviewSpan().end, 8.0, 0.2);
    const std::vector<std::string> engines = RunningEngineCommandLines();
    ASSERT_EQ(engines.size(), 1u);
    const std::string start = " -ss " + std::to_string(position) + " ";
    EXPECT_NE(engines.front().find(start), std::string::npos) << engines.front();
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
}

}  // namespace
