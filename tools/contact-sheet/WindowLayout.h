// Where the main window puts its image buttons and which bitmaps they show,
// for drawing the window from its parts.
#pragma once

#include <QRect>
#include <span>

struct ImageButtonPlace {
    const char* caption;
    int left, top, right, bottom;
    int normal, pressed, hover;  // 0: the normal image

    QRect Rect() const { return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)); }
};

std::span<const ImageButtonPlace> ImageButtonPlaces();

// The image sets of the Play button while playback runs (its toggled look).
inline constexpr ImageButtonPlace kPauseImages{"Pause", 527, 191, 560, 220, 228, 0, 229};
