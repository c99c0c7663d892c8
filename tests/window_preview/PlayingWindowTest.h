// The main window on a private X server with the real engine, for tests
// that play previews through the window's own controls: clicks on rows and
// the Play button, the player window's pixels as the X server shows them,
// and the engines this converter runs. Tests skip without the X server.
#pragma once

#include <QTest>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/PreviewPlayer.h"

namespace window_preview {

inline constexpr int kPlay = 1018, kStopPlaying = 1019;

// The command lines of this converter's running engines, arguments joined by
// spaces.
std::vector<std::string> RunningEngineCommandLines();

// The command vctrl.dat holds for the engines; none when it is short.
std::optional<std::int32_t> ControlCommand();

class PlayingWindowTest : public window_testing::WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A clip of the test picture, 320 x 240, MPEG-4 video and AAC sound.
    std::string Clip(const std::string& name, double seconds);

    void ClickRow(int row);
    // A double click as the mouse makes it: a click, then the second press.
    void DoubleClickRow(int row);
    void ClickPlay();
    // Plays row 0, a clip of `seconds`, until its video shows.
    void PlayFirstRow(double seconds);

    // Pixels of the player window, as the X server shows them, whose colour
    // is not `rgb`.
    int PixelsOtherThan(std::uint32_t rgb) const;
    // The engine's video: pixels other than the colour key.
    int VideoPixels() const;
    // Most of the window shows video: the test picture fills its height.
    bool ShowsVideo() const;

    // The Play button shows the play look (not the pause look).
    bool PlayLook() const;


private:
    QPoint RowCentre(int row) const;
};

}  // namespace window_preview
