// The preview through the main window, with the real engine drawing into the
// player window on a private X server: a click on a row and Play show video,
// Play again pauses, Stop ends the engine, a short clip ends by itself, and a
// double click on another row plays that row instead.
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <fstream>
#include <iterator>
#include <optional>

#include "MediaFixtures.h"
#include "WindowFixture.h"
#include "controls/BitmapSlider.h"
#include "controls/ToggleBitmapButton.h"
#include "engine/ConversionState.h"
#include "engine/ExchangeRecords.h"
#include "engine/PreviewCommand.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "ui/FileListView.h"
#include "ui/PlayerWindow.h"

namespace {

namespace fs = std::filesystem;
using window_testing::WaitUntil;

constexpr int kPlay = 1018, kStopPlaying = 1019;

// The command lines of this converter's running engines, arguments joined by
// spaces.
std::vector<std::string> EngineCommandLines() {
    std::vector<std::string> lines;
    for (std::uint32_t id : platform::OwnEngineProcessIds()) {
        std::ifstream file("/proc/" + std::to_string(id) + "/cmdline", std::ios::binary);
        std::string line{std::istreambuf_iterator<char>(file), {}};
        std::ranges::replace(line, '\0', ' ');
        lines.push_back(line);
    }
    return lines;
}

// The command vctrl.dat holds for the engines; none when it is short.
std::optional<std::int32_t> ControlCommand() {
    exchange::EngineControl control;
    std::ifstream file(fs::path(platform::ExchangeFolder()) / exchange::kControlFileName, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&control), sizeof control)) return std::nullopt;
    return control.command;
}

class PreviewTest : public window_testing::WindowTest {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no X server";
        environment.Set("SDL_AUDIODRIVER", "dummy");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    }

    void TearDown() override { Window().StopPreview(); }

    std::string Clip(const std::string& name, double seconds) {
        return testing_support::MakeClip(media.Path(), {.fileName = name,
                                                        .outputOptions = {"-c:v", "mpeg4", "-c:a", "aac"},
                                                        .seconds = seconds,
                                                        .size = "320x240"})
            .string();
    }

    QPoint RowCentre(int row) const {
        const ui::FileListView& list = *Controls().fileList;
        return list.visualRect(list.model()->index(row, 0)).center();
    }
    void ClickRow(int row) { QTest::mouseClick(Controls().fileList->viewport(), Qt::LeftButton, {}, RowCentre(row)); }
    // A double click as the mouse makes it: a click, then the second press.
    void DoubleClickRow(int row) {
        ClickRow(row);
        QTest::mouseDClick(Controls().fileList->viewport(), Qt::LeftButton, {}, RowCentre(row));
    }
    void ClickPlay() {
        controls::ToggleBitmapButton& play = *Controls().playButton;
        QTest::mouseClick(&play, Qt::LeftButton, {}, play.rect().center());
    }

    // Pixels of the player window, as the X server shows them, whose colour
    // is not `rgb`.
    int PixelsOtherThan(QRgb rgb) const {
        const ui::PlayerWindow& player = *Controls().playerWindow;
        const QImage shown = player.screen()->grabWindow(player.winId()).toImage();
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) count += (shown.pixel(x, y) & 0xFFFFFF) != rgb;
        return count;
    }
    // The engine's video: pixels other than the colour key.
    int VideoPixels() const { return PixelsOtherThan(engine::kColourKey); }
    // Most of the window shows video: the test picture fills its height.
    bool ShowsVideo() const {
        const ui::PlayerWindow& player = *Controls().playerWindow;
        return VideoPixels() > player.width() * player.height() / 2;
    }

    // Plays row 0, a clip of `seconds`, until its video shows.
    void PlayFirstRow(double seconds) {
        ASSERT_EQ(Add({Clip("clip.mp4", seconds)}), 1);
        ClickRow(0);
        ClickPlay();
        ASSERT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
    }

    bool PlayLook() const { return !Controls().playButton->Toggled(); }
    engine::PreviewPlayer& Player() { return Window().Session().Player(); }
};

TEST_F(PreviewTest, PlayShowsVideoPlayAgainPausesAndStopEndsTheEngine) {
    const std::string clip = Clip("clip.mp4", 8.0);
    ASSERT_EQ(Add({clip}), 1);
    ClickRow(0);
    ASSERT_EQ(Window().SelectedRow(), 0);
    EXPECT_NEAR(Player().Span().end, 8.0, 0.2);
    EXPECT_EQ(VideoPixels(), 0);

    ClickPlay();
    ASSERT_TRUE(engine::IsEngineRunning());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(Player().PreviewRunning());

    ASSERT_TRUE(Window().Dispatch(kPlay));
    EXPECT_TRUE(PlayLook());
    EXPECT_FALSE(Player().PreviewRunning());
    EXPECT_TRUE(engine::IsEngineRunning());
    // A paused player keeps showing its last frame: whatever the pause made
    // the window repaint has been painted by now.
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    EXPECT_TRUE(ShowsVideo());

    ASSERT_TRUE(Window().Dispatch(kPlay));
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(Player().PreviewRunning());

    ASSERT_TRUE(Window().Dispatch(kStopPlaying));
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_TRUE(PlayLook());
    EXPECT_FALSE(Player().PreviewRunning());
}

TEST_F(PreviewTest, TheTimerNoticesTheEndOfAShortClip) {
    ASSERT_EQ(Add({Clip("short.mp4", 1.0)}), 1);
    ClickRow(0);
    ClickPlay();
    ASSERT_TRUE(engine::IsEngineRunning());
    ASSERT_FALSE(PlayLook());

    // Only the window's own preview timer runs the ticks here.
    EXPECT_TRUE(WaitUntil([this] { return PlayLook(); }, 60));
    EXPECT_FALSE(Player().PreviewRunning());
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_FALSE(Controls().playerWindow->Paused());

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
    ASSERT_EQ(EngineCommandLines().size(), 1u);
    ASSERT_NE(EngineCommandLines().front().find(first), std::string::npos);

    DoubleClickRow(1);
    EXPECT_EQ(Window().SelectedRow(), 1);
    EXPECT_NEAR(Player().Span().end, 6.0, 0.2);
    ASSERT_TRUE(engine::IsEngineRunning());
    const std::vector<std::string> engines = EngineCommandLines();
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_NE(engines.front().find(second), std::string::npos) << engines.front();
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(Player().PreviewRunning());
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
    EXPECT_TRUE(Player().PreviewRunning());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
}

TEST_F(PreviewTest, ReleasingThePositionSliderPlaysFromThere) {
    PlayFirstRow(8.0);
    controls::BitmapSlider& slider = *Controls().positionSlider;
    const QPoint there(slider.width() * 3 / 4, slider.height() / 2);
    QTest::mousePress(&slider, Qt::LeftButton, {}, there);
    QTest::mouseRelease(&slider, Qt::LeftButton, {}, there);
    ASSERT_TRUE(WaitUntil([&] { return Player().Span().start > 0.0; }, 10));

    const double position = slider.GetPos();
    EXPECT_GT(position, 4.0);
    EXPECT_LT(position, 8.0);
    EXPECT_DOUBLE_EQ(Player().Span().start, position);
    EXPECT_NEAR(Player().Span().end, 8.0, 0.2);
    const std::vector<std::string> engines = EngineCommandLines();
    ASSERT_EQ(engines.size(), 1u);
    const std::string start = " -ss " + std::to_string(position) + " ";
    EXPECT_NE(engines.front().find(start), std::string::npos) << engines.front();
    EXPECT_FALSE(PlayLook());
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));
}

}  // namespace
