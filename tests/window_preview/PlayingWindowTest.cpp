/*
 * Drives the main window for preview tests with real mouse events and reads back what the engine
 * really did: its command lines from /proc, the control record from the exchange folder, and
 * pixels grabbed from the X server. SetUp skips unless Qt runs on xcb and waits for the window to
 * be exposed so grabs see it; TearDown stops any preview so no engine outlives a test.
 */
#include "PlayingWindowTest.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MediaFixtures.h"
#include "controls/ToggleBitmapButton.h"
#include "contract/ExchangeRecords.h"
#include "engine/PreviewCommand.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "ui/FileListView.h"
#include "ui/PlayerWindow.h"

namespace window_preview {

namespace fs = std::filesystem;

std::vector<std::string> RunningEngineCommandLines() {
    std::vector<std::string> lines;
    // Each cmdline file ends every argument with a NUL, so replacing the NULs joins the arguments
    // with spaces and leaves a trailing space; tests can then match an argument followed by a
    // space even when it is last.
    for (std::uint32_t id : platform::OwnEngineProcessIds()) {
        std::ifstream file("/proc/" + std::to_string(id) + "/cmdline", std::ios::binary);
        std::string line{std::istreambuf_iterator<char>(file), {}};
        std::ranges::replace(line, '\0', ' ');
        lines.push_back(line);
    }
    return lines;
}

std::optional<std::int32_t> ControlCommand() {
    exchange::EngineControl control;
    std::ifstream file(fs::path(platform::ExchangeFolder()) / exchange::kControlFileName, std::ios::binary);
    // The record is read as raw bytes; a missing file, or one shorter than the struct, gives
    // nullopt.
    if (!file.read(reinterpret_cast<char*>(&control), sizeof control)) return std::nullopt;
    return control.command;
}

void PlayingWindowTest::SetUp() {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "no X server";
    // This is set before any engine starts, so the engine plays without a sound device.
    environment.Set("SDL_AUDIODRIVER", "dummy");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
}

void PlayingWindowTest::TearDown() { Window().StopPreview(); }

std::string PlayingWindowTest::Clip(const std::string& name, double seconds) {
    return testing_support::MakeClip(media.Path(), {.fileName = name,
                                                    .outputOptions = {"-c:v", "mpeg4", "-c:a", "aac"},
                                                    .seconds = seconds,
                                                    .size = "320x240"})
        .string();
}

QPoint PlayingWindowTest::RowCentre(int row) const {
    const ui::FileListView& list = *Controls().fileList;
    // visualRect is in viewport coordinates, which is why the clicks go to the viewport.
    return list.visualRect(list.model()->index(row, 0)).center();
}

void PlayingWindowTest::ClickRow(int row) {
    QTest::mouseClick(Controls().fileList->viewport(), Qt::LeftButton, {}, RowCentre(row));
}

void PlayingWindowTest::DoubleClickRow(int row) {
    ClickRow(row);
    QTest::mouseDClick(Controls().fileList->viewport(), Qt::LeftButton, {}, RowCentre(row));
}

void PlayingWindowTest::ClickPlay() {
    controls::ToggleBitmapButton& play = *Controls().playButton;
    QTest::mouseClick(&play, Qt::LeftButton, {}, play.rect().center());
}

void PlayingWindowTest::PlayFirstRow(double seconds) {
    ASSERT_EQ(Add({Clip("clip.mp4", seconds)}), 1);
    ClickRow(0);
    ClickPlay();
    ASSERT_TRUE(window_testing::WaitUntil([this] { return ShowsVideo(); }, 30));
}

int PlayingWindowTest::PixelsOtherThan(std::uint32_t rgb) const {
    const ui::PlayerWindow& player = *Controls().playerWindow;
    const QImage shown = player.screen()->grabWindow(player.winId()).toImage();
    int count = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) count += (shown.pixel(x, y) & 0xFFFFFF) != rgb;
    return count;
}

int PlayingWindowTest::VideoPixels() const { return PixelsOtherThan(engine::kColourKey); }

bool PlayingWindowTest::ShowsVideo() const {
    const ui::PlayerWindow& player = *Controls().playerWindow;
    // More than half the area: a 400 x 300 window needs over 60000 video pixels.
    return VideoPixels() > player.width() * player.height() / 2;
}

bool PlayingWindowTest::PlayLook() const { return !Controls().playButton->Toggled(); }

}  // namespace window_preview
