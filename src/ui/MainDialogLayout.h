// Fixed geometry and texts of the main dialog, in client pixels.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace ui::main_dialog {

inline constexpr QSize kWindowSize{720, 540};

// Presses here move the window, as on a caption.
inline constexpr QRect kDragStrip{QPoint{0, 0}, QPoint{719, 21}};   // (0, 0, 720, 22)

inline constexpr char kWindowTitle[] = "Vintra Video To MP4 Converter";

// The two texts painted on the top strip.
inline constexpr QPoint kMakerNamePosition{10, 5};
inline constexpr QPoint kWindowTitlePosition{280, 5};
inline constexpr int kStripTextPixelHeight = 12;
inline constexpr QColor kStripTextColour{0x00, 0x00, 0x14};

inline constexpr int kBackgroundBitmap = 129;
inline constexpr int kApplicationIcon = 128;

// A rectangle given by its left, top, right and bottom edges, the right and
// bottom ones outside it.
constexpr QRect Edges(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The image buttons: control number, where, and their normal, pressed and
// hover bitmaps (0: the normal one).
struct ImageButton {
    int control;
    QRect place;
    int normal, pressed, hover;
};

inline constexpr std::array<ImageButton, 21> kImageButtons = {{
    {1001, Edges(13, 24, 40, 38), 135, 139, 136},     // File popup
    {1002, Edges(48, 24, 77, 38), 141, 142, 140},     // Edit popup
    {1003, Edges(84, 24, 134, 38), 151, 152, 150},    // Settings popup
    {1004, Edges(144, 24, 175, 38), 154, 155, 153},   // Play popup
    {1005, Edges(180, 24, 228, 38), 157, 158, 156},   // Convert popup
    {1006, Edges(237, 24, 268, 38), 160, 161, 159},   // Help popup
    {1014, Edges(656, 3, 675, 18), 197, 0, 196},      // minimise
    {1000, Edges(696, 2, 713, 18), 195, 0, 194},      // exit
    {1007, Edges(26, 42, 88, 106), 138, 149, 137},    // Add
    {1008, Edges(88, 42, 154, 106), 163, 164, 162},   // Sub
    {1009, Edges(154, 42, 219, 106), 166, 169, 168},  // Clear
    {1010, Edges(219, 42, 284, 106), 170, 167, 165},  // Convert
    {1011, Edges(284, 42, 349, 106), 172, 173, 171},  // Stop
    {1012, Edges(349, 42, 415, 106), 175, 176, 174},  // dvd
    {1013, Edges(415, 42, 481, 106), 177, 178, 179},  // website
    {1019, Edges(560, 191, 596, 220), 183, 0, 182},   // stop playing
    {1020, Edges(596, 191, 633, 220), 185, 0, 184},   // previous Job
    {1021, Edges(633, 191, 670, 220), 187, 0, 186},   // next Job
    {1015, Edges(426, 445, 501, 470), 189, 0, 188},   // Save Profile As
    {1016, Edges(426, 470, 501, 496), 191, 0, 190},   // Browse
    {1017, Edges(435, 506, 511, 530), 193, 0, 1017},  // Cancel: stop converting
}};

// The play button shows play (first set) or pause (second set).
inline constexpr int kPlayButton = 1018;
inline constexpr QRect kPlayButtonPlace = Edges(527, 191, 560, 220);
inline constexpr int kPlayNormal = 181, kPlayHover = 180;
inline constexpr int kPauseNormal = 228, kPauseHover = 229;

inline constexpr QRect kFileList = Edges(14, 112, 506, 438);
// The profile box's place holds its edit part only; the closed box the
// window shows is as tall as its font needs.
inline constexpr QRect kProfileBox = Edges(81, 449, 421, 462);
inline constexpr QRect kProfileBoxClosed = kProfileBox.adjusted(0, 0, 0, 8);
inline constexpr QRect kOutputFolderBox = Edges(84, 475, 414, 491);
inline constexpr QRect kJobProgress = Edges(81, 510, 420, 516);
inline constexpr QRect kRunProgress = Edges(81, 520, 420, 526);
// The run's speed and time left, under the two bars.
inline constexpr QRect kPaceText = Edges(81, 527, 420, 539);
inline constexpr QRect kPlayerWindow = Edges(520, 48, 706, 186);
inline constexpr QRect kPositionSlider = Edges(528, 222, 697, 233);
inline constexpr QRect kRangeSlider = Edges(520, 236, 705, 251);
inline constexpr QRect kProfilePanel = Edges(518, 267, 708, 506);
inline constexpr QRect kShutdownBox = Edges(520, 514, 709, 526);

inline constexpr char kShutdownText[] = "Shut down PC when finished";

// The position slider's bitmaps and its range before a Job is shown.
inline constexpr int kPositionChannel = 131, kPositionChannelActive = 132;
inline constexpr int kPositionThumb = 133, kPositionThumbActive = 130;
inline constexpr int kPositionRangeEnd = 100;
inline constexpr int kPositionStart = 0;
// The time of the position, beside the player's buttons.
inline constexpr QRect kPositionTime = Edges(671, 198, 718, 214);

}  // namespace ui::main_dialog
