// The range slider's arithmetic, free of any window: the value range and
// the selection inside it, where a horizontal slider of a given size draws
// its two thumbs, and how a drag or an arrow key moves the selection.
#pragma once

#include <optional>

namespace controls {

// A value range [min, max] and a selection [left, right] inside it.
struct RangeValues {
    double min = 0.0;
    double max = 1.0;
    double left = 0.0;
    double right = 1.0;
};

// Brings the selection into the range, so that min <= left <= right <= max.
// A selection given backwards collapses onto its left end.
void Normalise(RangeValues& values);

// min and max become the smaller and the larger of a and b.
void SetMinMax(RangeValues& values, double a, double b);

// left = a and right = b, as given (not swapped), then normalised.
void SetSelection(RangeValues& values, double a, double b);

// A pixel rectangle that holds its left and top edges but not its right and
// bottom ones.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    int CentreX() const { return (left + right) / 2; }
    int CentreY() const { return (top + bottom) / 2; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Sizes derived from a horizontal slider's client size: thumbs three
// quarters of the height wide, and the channel the span a thumb's left edge
// can take.
struct RangeSliderGeometry {
    int height = 0;
    int thumbWidth = 0;
    int channelWidth = 0;
};
RangeSliderGeometry RangeSliderGeometryFor(int width, int height);

// The channel pixel of `value`, rounded to the nearest; 0 for an empty range.
int EndPixel(double value, const RangeValues& values, int channelWidth);

// Where the parts of the slider lie for the current values.
struct RangeSliderLayout {
    int leftEnd = 0;           // channel pixel of `left`
    int rightEnd = 0;          // channel pixel of `right`
    PixelRect leftThumb;
    PixelRect rightThumb;
    PixelRect middle;          // what a press grabs to move the whole selection
    PixelRect selectionFill;   // the band between the thumbs
};
RangeSliderLayout LayoutOf(const RangeValues& values, const RangeSliderGeometry& geometry);

// What a drag moves. The numbers are also the notification's parameter.
enum class RangePart { LeftThumb = 0, RightThumb = 1, Selection = 2 };

// The part under (x, y): the left thumb first, then the right one, then the
// middle; none elsewhere.
std::optional<RangePart> PartAt(const RangeSliderLayout& layout, int x, int y);

// The rectangle a press on `part` grabs; a drag keeps the pointer's offset
// from its centre.
PixelRect RectOf(const RangeSliderLayout& layout, RangePart part);

// Moves `part` so that its centre lies at pixel x. Thumbs stop at each other
// and at the range's ends; the selection keeps its width against either end.
void DragTo(RangeValues& values, RangePart part, int x, const RangeSliderGeometry& geometry);

enum class ArrowKey { Left, Right };

// Moves the selection by one channel pixel's worth of value, its ends snapped
// to whole pixels: the whole selection, or with `shift` only its right end. A
// move that would push an end out of the channel, or the right end below the
// left one, changes nothing. Returns false when the key is ignored because a
// pixel is worth no value (an empty range, or no channel).
bool MoveByArrow(RangeValues& values, ArrowKey key, bool shift, int channelWidth);

}  // namespace controls
