// The bitmap slider's arithmetic, free of any window: where the thumb's
// centre lies for a position, which position a thumb pixel stands for, and
// how a press and a drag place the thumb.
#pragma once

namespace controls {

struct BitmapSliderMetrics {
    int channelWidth = 0;
    int thumbWidth = 0;
    int leftMargin = 0;
    int rightMargin = 0;
};

// The pixels the thumb's centre can travel, from its leftmost place.
int TravelWidth(const BitmapSliderMetrics& m);

// The position kept within [minimum, maximum]: above the maximum becomes the
// maximum, then below the minimum becomes the minimum.
double ClampPosition(double position, double minimum, double maximum);

// The x of the thumb's centre for `position`. An empty range keeps the thumb
// at its leftmost place.
int ThumbCentre(double position, double minimum, double maximum, const BitmapSliderMetrics& m);

// The position the thumb's centre at x stands for; the minimum when the
// thumb has nowhere to travel.
double PositionAt(int x, double minimum, double maximum, const BitmapSliderMetrics& m);

// x kept where the thumb's centre may go: from half a thumb plus the left
// margin to the channel's end less the right margin and half a thumb.
int ClampThumbCentre(int x, const BitmapSliderMetrics& m);

// How far from the thumb's centre a press at mouseX grabs it: the distance
// when the press is within half a thumb of the centre, else 0, so the
// centre jumps under the pointer.
int PressOffset(int mouseX, int thumbCentre, int thumbWidth);

}  // namespace controls
