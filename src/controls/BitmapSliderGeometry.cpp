#include "controls/BitmapSliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace controls {
namespace {

// Truncates a pixel coordinate, but takes a value within a rounding error of
// a whole pixel as that pixel: a position computed from pixel x must map
// back to x, not to x - 1 because the division left 0.999999...
int TruncatePixel(double pixel) {
    const double nearest = std::round(pixel);
    if (std::abs(pixel - nearest) < 1e-9) return static_cast<int>(nearest);
    return static_cast<int>(pixel);
}

}  // namespace

int TravelWidth(const BitmapSliderMetrics& m) { return m.channelWidth - m.rightMargin - m.thumbWidth - m.leftMargin; }

double ClampPosition(double position, double minimum, double maximum) {
    if (position > maximum) position = maximum;
    if (position < minimum) position = minimum;
    return position;
}

int ThumbCentre(double position, double minimum, double maximum, const BitmapSliderMetrics& m) {
    const int leftmost = m.thumbWidth / 2 + m.leftMargin;
    const double span = maximum - minimum;
    if (span <= 0.0) return leftmost;
    return TruncatePixel((position - minimum) / span * TravelWidth(m) + leftmost);
}

double PositionAt(int x, double minimum, double maximum, const BitmapSliderMetrics& m) {
    const int travel = TravelWidth(m);
    if (travel <= 0) return minimum;
    return minimum + static_cast<double>(x - m.thumbWidth / 2 - m.leftMargin) / travel * (maximum - minimum);
}

int ClampThumbCentre(int x, const BitmapSliderMetrics& m) {
    const int lowest = m.thumbWidth / 2 + m.leftMargin;
    const int highest = m.channelWidth - m.rightMargin - m.thumbWidth / 2;
    return std::min(std::max(x, lowest), highest);
}

int PressOffset(int mouseX, int thumbCentre, int thumbWidth) {
    const int distance = mouseX - thumbCentre;
    return std::abs(distance) <= thumbWidth / 2 ? distance : 0;
}

}  // namespace controls
