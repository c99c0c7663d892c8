/*
 * Keeps the slider's values in order and maps between values and pixels. The channel is the widget
 * width less two thumb widths: the left thumb's left edge sits on the left value's pixel and the
 * right thumb starts one thumb after the right value's pixel, so the thumbs never overlap.
 * LayoutOf turns values into rectangles, and PartAt and RectOf read them back for hit tests.
 * DragTo and MoveByArrow turn pixels back into values with the same value per pixel.
 */
#include "controls/RangeSliderGeometry.h"

#include <algorithm>

namespace controls {

void Normalise(RangeValues& values) {
    // Example: with min 0, max 10, left -5 and right -3, left becomes 0 and, since it is then
    // above right, right becomes 0 too.
    if (values.left < values.min) {
        values.left = values.min;
        if (values.min > values.right) values.right = values.min;
    }
    if (values.right > values.max) {
        values.right = values.max;
        if (values.max < values.left) values.left = values.max;
    }
    // The steps above leave a backwards selection as it came; the slider
    // cannot draw one, and its owner would read back a clip that ends
    // before it starts.
    if (values.left > values.right) {
        // Example: with left 12, right 2 and max 10, neither step above fires, so both ends become
        // 10.
        values.left = std::min(values.left, values.max);
        values.right = values.left;
    }
}

void SetMinMax(RangeValues& values, double a, double b) {
    // SetSelection normalises against the range in force at that moment, so a selection set before
    // a narrower range is clamped again here.
    values.min = std::min(a, b);
    values.max = std::max(a, b);
    Normalise(values);
}

void SetSelection(RangeValues& values, double a, double b) {
    values.left = a;
    values.right = b;
    Normalise(values);
}

RangeSliderGeometry RangeSliderGeometryFor(int width, int height) {
    // Example: 185 x 15 gives an 11-pixel thumb (45 / 4, truncated) and a 163-pixel channel. A
    // widget narrower than two thumbs gives a negative channel, which DragTo and MoveByArrow
    // refuse.
    const int thumbWidth = (3 * height) / 4;
    return {height, thumbWidth, width - 2 * thumbWidth};
}

int EndPixel(double value, const RangeValues& values, int channelWidth) {
    const double span = values.max - values.min;
    if (span <= 0.0) return 0;
    // Example: with min 0, max 10 and a 163-pixel channel, value 5 gives 81.5 + 0.5, truncated to
    // 82.
    return static_cast<int>((value - values.min) / span * channelWidth + 0.5);
}

RangeSliderLayout LayoutOf(const RangeValues& values, const RangeSliderGeometry& geometry) {
    const int thumb = geometry.thumbWidth;
    const int h = geometry.height;
    RangeSliderLayout layout;
    layout.leftEnd = EndPixel(values.left, values, geometry.channelWidth);
    layout.rightEnd = EndPixel(values.right, values, geometry.channelWidth);
    const int l = layout.leftEnd;
    const int r = layout.rightEnd;
    layout.leftThumb = {l, 0, l + thumb, h};
    layout.rightThumb = {r + thumb, 0, r + 2 * thumb, h};
    // The middle starts one pixel past the left thumb's exclusive edge and ends one pixel before
    // the right thumb, so those two columns belong to no part. When l equals r the middle is empty
    // and cannot be grabbed.
    layout.middle = {layout.leftThumb.right + 1, 0, layout.rightThumb.left - 1, h};
    // The band stays one pixel inside the channel frame at top and bottom.
    layout.selectionFill = {l + thumb + 1, 1, r + thumb, h - 1};
    return layout;
}

std::optional<RangePart> PartAt(const RangeSliderLayout& layout, int x, int y) {
    // When the right end is at or after the left end, the three rectangles are disjoint.
    for (const RangePart part : {RangePart::LeftThumb, RangePart::RightThumb, RangePart::Selection}) {
        if (RectOf(layout, part).Contains(x, y)) return part;
    }
    return std::nullopt;
}

PixelRect RectOf(const RangeSliderLayout& layout, RangePart part) {
    switch (part) {
        case RangePart::LeftThumb: return layout.leftThumb;
        case RangePart::RightThumb: return layout.rightThumb;
        case RangePart::Selection: break;
    }
    // Selection, and any value outside the enum, gets the middle.
    return layout.middle;
}

void DragTo(RangeValues& values, RangePart part, int x, const RangeSliderGeometry& geometry) {
    // Without a channel there is no value per pixel, and a negative channel would reverse the
    // drag.
    if (geometry.channelWidth <= 0) return;
    const int thumb = geometry.thumbWidth;
    const double perPixel = (values.max - values.min) / geometry.channelWidth;
    switch (part) {
        case RangePart::LeftThumb:
            // x is the thumb's centre, half a thumb right of its left edge, and that edge sits on
            // the left value's pixel. The clamp against right comes first and then the one against
            // min, so min wins if the two disagree.
            values.left = values.min + (x - thumb / 2) * perPixel;
            if (values.left >= values.right) values.left = values.right;
            if (values.left <= values.min) values.left = values.min;
            return;
        case RangePart::RightThumb:
            // The right thumb's centre lies one and a half thumbs past the right value's pixel.
            values.right = values.min + (x - (3 * thumb) / 2) * perPixel;
            if (values.right <= values.left) values.right = values.left;
            if (values.right >= values.max) values.right = values.max;
            return;
        case RangePart::Selection: {
            const double width = values.right - values.left;
            // The middle's centre lies one thumb past the midpoint of the two end pixels, so
            // subtracting a thumb gives the midpoint's distance from min, in value.
            const double centre = (x - thumb) * perPixel;
            values.left = values.min + centre - width * 0.5;
            values.right = values.min + centre + width * 0.5;
            // Each clamp shifts the whole selection back rather than shrinking it.
            if (values.left <= values.min) {
                values.left = values.min;
                values.right = values.min + width;
            }
            if (values.right >= values.max) {
                values.right = values.max;
                values.left = values.max - width;
            }
            return;
        }
    }
}

bool MoveByArrow(RangeValues& values, ArrowKey key, bool shift, int channelWidth) {
    if (channelWidth <= 0) return false;
    const double step = (values.max - values.min) / channelWidth;
    if (step == 0.0) return false;
    // Both ends are rounded to whole pixels before stepping, which is how the result snaps.
    int l = static_cast<int>((values.left - values.min) / step + 0.5);
    int r = static_cast<int>((values.right - values.min) / step + 0.5);
    // Example: with min 0, max 10, a 163-pixel channel and selection 0..10, Right gives l 1 and r
    // 164, which is past the channel, so nothing changes but true is returned. Shift+Left gives r
    // 162, so right becomes 162 x 10/163.
    const int delta = key == ArrowKey::Left ? -1 : 1;
    if (!shift) l += delta;
    r += delta;
    // Shift+Left on a selection one pixel wide or narrower would put the
    // right end before the left one.
    if (l >= 0 && r <= channelWidth && l <= r) {
        // A pixel times the step can land a rounding error beyond max at the
        // channel's end.
        const auto valueAt = [&](int pixel) { return std::min(values.min + pixel * step, values.max); };
        values.left = valueAt(l);
        values.right = valueAt(r);
    }
    return true;
}

}  // namespace controls
