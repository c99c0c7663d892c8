// The arithmetic of the XP-style button's look: the 64-shade vertical
// gradient of its face, its hot and focus frames, and where its caption
// goes. Plain functions, no widgets.
#pragma once

#include "controls/Rgb.h"

#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

namespace controls::xp_button {

inline constexpr int kShadeCount = 64;

// The border between the black outline and the face, per side.
inline constexpr int kEdgeWidth = 2;
inline constexpr int kEdgeHeight = 2;

inline constexpr Rgb kCaptionColour{0, 0, 100};

// Shade (0 to 63) of the face row `rowOffset` rows below the face's top.
int ShadeOfRow(int rowOffset, int faceHeight);

// The colour of `shade`: a hot (hovered) face fades less in red and green,
// an emphasised one (focused, pressed or default) turns bluer.
Rgb ShadeColour(int shade, bool hot, bool emphasised);

// The face: the button's rectangle without the outline and the edge.
QRect FaceRect(QRect buttonRect);

// One band of the hot or focus frame, drawn inside the face in this order:
// left, right, top, bottom. The corners stay open, which rounds the frame.
struct FrameBand {
    QRect rect;
    Rgb hot;
    Rgb focus;
};
std::array<FrameBand, 4> FrameBands(QRect face);

// Top-left corner of a caption of `textSize` centred in `face`, one pixel
// right and down while the button is pressed.
QPoint CaptionOrigin(QRect face, QSize textSize, bool pressed);

}  // namespace controls::xp_button
