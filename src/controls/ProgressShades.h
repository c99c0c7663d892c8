// The gradient progress bar's colours and the pixel runs of its "tube", free
// of any window: the shades derived from the tube's base colour, how much of
// the bar is done, and the tube's highlight and shadow lines.
#pragma once

#include "controls/Rgb.h"

#include <vector>

namespace controls {

// Adds `amount` to each channel that stays at most 255 after the addition;
// the others keep their value.
Rgb Lighten(Rgb colour, int amount = 51);
// Subtracts `amount` from each channel that is at least `amount`; the others
// keep their value.
Rgb Darken(Rgb colour, int amount = 51);
// Per channel, halfway from `shadow` toward `deepShadow`.
Rgb MiddleShadow(Rgb shadow, Rgb deepShadow);

inline constexpr Rgb kTubeBase{110, 153, 238};
inline constexpr Rgb kTrack{209, 224, 252};

// The pens the tube is drawn with.
enum class Shade { Base, Light1, Light2, Light3, Dark1, Dark2, Shadow, DeepShadow, MiddleShadow };

struct ProgressShades {
    Rgb base, light1, light2, light3, dark1, dark2, shadow, deepShadow, middleShadow;

    Rgb Of(Shade shade) const;
};

// The tube's shades from its base colour and the desktop's button shadow and
// dark 3D shadow colours.
ProgressShades ShadesFor(Rgb base, Rgb shadow, Rgb deepShadow);

// Width in pixels of the done part of a bar `width` pixels wide: its share of
// the range, truncated, kept within the bar. An empty range shows nothing
// done.
int DoneWidth(int lower, int upper, int position, int width);

// A run of pixels in one shade: the rectangle holds its left and top edges
// but not its right and bottom ones.
struct ShadeRun {
    Shade shade;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const ShadeRun&, const ShadeRun&) = default;
};

// The tube's lines over the done part [left, right) x [top, bottom), in
// drawing order: later runs cover earlier ones. Each line holds its start
// point and stops before its end point; the two shadow lines fall just right
// of the done part.
std::vector<ShadeRun> TubeRuns(int left, int top, int right, int bottom);

}  // namespace controls
