/*
 * Exercises the pure geometry behind the range slider on plain RangeValues: thumb and channel
 * sizes, ordering and clamping, pixel layout, hit testing, dragging and arrow steps. Most cases
 * use a 185 x 15 control, with 11-wide thumbs and a 163-pixel channel. A range of 0 to 163 makes
 * each pixel worth exactly 1. The left thumb starts at its end pixel and the right thumb one thumb
 * width after its own, so a drag x is the end pixel plus 5 for the left thumb's centre and plus 16
 * for the right's.
 */
#include "controls/RangeSliderGeometry.h"

#include <gtest/gtest.h>

using controls::ArrowKey;
using controls::RangePart;
using controls::RangeValues;

namespace {

RangeValues Range(double min, double max, double left, double right) { return {min, max, left, right}; }

void ExpectValues(const RangeValues& actual, const RangeValues& expected) {
    EXPECT_DOUBLE_EQ(actual.min, expected.min);
    EXPECT_DOUBLE_EQ(actual.max, expected.max);
    EXPECT_DOUBLE_EQ(actual.left, expected.left);
    EXPECT_DOUBLE_EQ(actual.right, expected.right);
}

TEST(RangeSliderGeometry, ThumbsAreThreeQuartersOfTheHeightAndTheChannelIsWhatTheyLeave) {
    // Thumb width is three quarters of the height, truncated: 15 gives 11.25, so 11, and the
    // channel is 185 - 2 × 11 = 163; height 10 gives 7.5, so 7.
    const auto geometry = controls::RangeSliderGeometryFor(185, 15);
    EXPECT_EQ(geometry.thumbWidth, 11);
    EXPECT_EQ(geometry.channelWidth, 163);
    EXPECT_EQ(controls::RangeSliderGeometryFor(100, 10).thumbWidth, 7);
}

TEST(RangeSliderGeometry, MinMaxTakesTheSmallerAndTheLargerEnd) {
    RangeValues values;
    controls::SetMinMax(values, 10, 0);
    EXPECT_DOUBLE_EQ(values.min, 0);
    EXPECT_DOUBLE_EQ(values.max, 10);
}

struct SelectionCase {
    const char* name;
    double a, b;
    double left, right;
};

class SelectionOnZeroToTen : public testing::TestWithParam<SelectionCase> {};

TEST_P(SelectionOnZeroToTen, IsBroughtIntoTheRange) {
    const SelectionCase& c = GetParam();
    RangeValues values = Range(0, 10, 0, 10);
    // Each end is clamped into min..max, then the right end is raised to the left one if it falls
    // short, which is why 8, 3 gives 8, 8.
    controls::SetSelection(values, c.a, c.b);
    ExpectValues(values, Range(0, 10, c.left, c.right));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectionOnZeroToTen,
    testing::Values(SelectionCase{"inside", 2, 6, 2, 6}, SelectionCase{"both_ends_outside", -5, 20, 0, 10},
                    SelectionCase{"all_below", -8, -3, 0, 0}, SelectionCase{"all_above", 12, 30, 10, 10},
                    // Not swapped: a backwards selection collapses onto its left end.
                    SelectionCase{"backwards", 8, 3, 8, 8}, SelectionCase{"backwards_left_above", 20, 5, 10, 10},
                    SelectionCase{"backwards_right_below", 4, -2, 4, 4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangeSliderGeometry, ShrinkingTheRangePullsTheSelectionIn) {
    RangeValues values = Range(0, 100, 20, 80);
    // Bounds come in either order, and the selection 20..80 is then clamped into the new 30..50.
    controls::SetMinMax(values, 50, 30);
    ExpectValues(values, Range(30, 50, 30, 50));
}

TEST(RangeSliderGeometry, LayoutPlacesTheThumbsAtTheRoundedEndPixels) {
    const auto geometry = controls::RangeSliderGeometryFor(185, 15);
    // 2/10 of 163 = 32.6 and 6/10 of 163 = 97.8 round to 33 and 98.
    const auto layout = controls::LayoutOf(Range(0, 10, 2, 6), geometry);
    EXPECT_EQ(layout.leftEnd, 33);
    EXPECT_EQ(layout.rightEnd, 98);
    // Rectangles are half-open. The left thumb covers columns 33 to 43. The right thumb starts a
    // thumb width past its end pixel, at 98 + 11 = 109. The middle lies between them, with a
    // one-pixel gap on each side. The fill runs up to the right thumb inside a one-pixel border.
    EXPECT_EQ(layout.leftThumb, (controls::PixelRect{33, 0, 44, 15}));
    EXPECT_EQ(layout.rightThumb, (controls::PixelRect{109, 0, 120, 15}));
    EXPECT_EQ(layout.middle, (controls::PixelRect{45, 0, 108, 15}));
    EXPECT_EQ(layout.selectionFill, (controls::PixelRect{45, 1, 109, 14}));
}

TEST(RangeSliderGeometry, AnEmptyRangePutsBothEndsAtTheChannelStart) {
    const auto layout = controls::LayoutOf(Range(5, 5, 5, 5), controls::RangeSliderGeometryFor(185, 15));
    EXPECT_EQ(layout.leftEnd, 0);
    EXPECT_EQ(layout.rightEnd, 0);
}

TEST(RangeSliderGeometry, PressesFindTheLeftThumbFirstThenTheRightThenTheMiddle) {
    const auto layout = controls::LayoutOf(Range(0, 10, 2, 6), controls::RangeSliderGeometryFor(185, 15));
    EXPECT_EQ(controls::PartAt(layout, 33, 0), RangePart::LeftThumb);
    EXPECT_EQ(controls::PartAt(layout, 43, 14), RangePart::LeftThumb);
    EXPECT_EQ(controls::PartAt(layout, 45, 7), RangePart::Selection);
    EXPECT_EQ(controls::PartAt(layout, 107, 7), RangePart::Selection);
    EXPECT_EQ(controls::PartAt(layout, 109, 7), RangePart::RightThumb);
    EXPECT_EQ(controls::PartAt(layout, 119, 7), RangePart::RightThumb);
    // 44 and 108 are the gaps beside the middle, 120 is the first column past the right thumb, 0,
    // 32 and 184 are bare channel, and row 15 is below the control.
    for (const int x : {0, 32, 44, 108, 120, 184}) EXPECT_FALSE(controls::PartAt(layout, x, 7)) << x;
    EXPECT_FALSE(controls::PartAt(layout, 60, 15));

    // Both ends on one pixel: the thumbs touch and the left one wins its own
    // pixels.
    const auto closed = controls::LayoutOf(Range(0, 10, 5, 5), controls::RangeSliderGeometryFor(185, 15));
    // Both ends round 81.5 to 82, so the left thumb covers 82 to 92 and the right thumb 93 to 103,
    // sharing no pixel.
    EXPECT_EQ(controls::PartAt(closed, closed.leftThumb.right - 1, 7), RangePart::LeftThumb);
    EXPECT_EQ(controls::PartAt(closed, closed.rightThumb.left, 7), RangePart::RightThumb);
}

TEST(RangeSliderGeometry, DraggedThumbsStopAtEachOtherAndAtTheRangeEnds) {
    const auto geometry = controls::RangeSliderGeometryFor(185, 15);   // thumb 11, channel 163
    RangeValues values = Range(0, 163, 20, 100);

    // The drag x names the thumb's centre: 55 - 5 = 50. 145 would give 140, but the left end stops
    // at the right end, 100, and -40 clamps to the minimum.
    controls::DragTo(values, RangePart::LeftThumb, 5 + 50, geometry);
    EXPECT_DOUBLE_EQ(values.left, 50);
    controls::DragTo(values, RangePart::LeftThumb, 5 + 140, geometry);
    EXPECT_DOUBLE_EQ(values.left, 100);
    controls::DragTo(values, RangePart::LeftThumb, -40, geometry);
    EXPECT_DOUBLE_EQ(values.left, 0);

    // 86 - 16 gives 70, and 400 clamps to 163; once the left end is at 30, a drag to 26 would give
    // 10 but stops at 30.
    controls::DragTo(values, RangePart::RightThumb, 16 + 70, geometry);
    EXPECT_DOUBLE_EQ(values.right, 70);
    controls::DragTo(values, RangePart::RightThumb, 400, geometry);
    EXPECT_DOUBLE_EQ(values.right, 163);
    values.left = 30;
    controls::DragTo(values, RangePart::RightThumb, 16 + 10, geometry);
    EXPECT_DOUBLE_EQ(values.right, 30);
}

TEST(RangeSliderGeometry, DraggedSelectionKeepsItsWidthAgainstEitherEnd) {
    const auto geometry = controls::RangeSliderGeometryFor(185, 15);
    RangeValues values = Range(0, 163, 20, 60);

    // The selection's centre sits at its middle value plus 11 pixels. Moving it to 100 shifts
    // 20..60 to 80..120. Past either end the width of 40 is kept against the limit, giving
    // 123..163 and 0..40.
    controls::DragTo(values, RangePart::Selection, 11 + 100, geometry);   // centre to pixel 100
    ExpectValues(values, Range(0, 163, 80, 120));
    controls::DragTo(values, RangePart::Selection, 11 + 150, geometry);
    ExpectValues(values, Range(0, 163, 123, 163));
    controls::DragTo(values, RangePart::Selection, -100, geometry);
    ExpectValues(values, Range(0, 163, 0, 40));
}

TEST(RangeSliderGeometry, DragOnAControlWithoutChannelChangesNothing) {
    const auto geometry = controls::RangeSliderGeometryFor(20, 15);   // thumbs take it all
    // 20 - 2 × 11 leaves a negative channel, and a drag then leaves every value as it was.
    ASSERT_EQ(geometry.channelWidth, -2);
    RangeValues values = Range(0, 10, 2, 6);
    controls::DragTo(values, RangePart::LeftThumb, 3, geometry);
    ExpectValues(values, Range(0, 10, 2, 6));
}

struct ArrowCase {
    const char* name;
    double left, right;
    ArrowKey key;
    bool shift;
    double newLeft, newRight;
};

class ArrowOnAOnePerPixelRange : public testing::TestWithParam<ArrowCase> {};

// A range of 0 to 163 on a 163-pixel channel: one pixel is worth 1.
TEST_P(ArrowOnAOnePerPixelRange, MovesBySnappedPixels) {
    const ArrowCase& c = GetParam();
    RangeValues values = Range(0, 163, c.left, c.right);
    // True is expected even in the refused cases below, where the values stay put.
    EXPECT_TRUE(controls::MoveByArrow(values, c.key, c.shift, 163));
    ExpectValues(values, Range(0, 163, c.newLeft, c.newRight));
}

// Plain arrows move both ends by one pixel, while Shift moves only the right end, never below the
// left. Ends land on whole pixels, so 20.4 and 59.6 become 21 and 61. A step that would carry an
// end past min or max leaves both ends unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArrowOnAOnePerPixelRange,
    testing::Values(ArrowCase{"right_moves_both", 20, 60, ArrowKey::Right, false, 21, 61},
                    ArrowCase{"left_moves_both", 20, 60, ArrowKey::Left, false, 19, 59},
                    ArrowCase{"shift_right_moves_right_end", 20, 60, ArrowKey::Right, true, 20, 61},
                    ArrowCase{"shift_left_moves_right_end", 20, 60, ArrowKey::Left, true, 20, 59},
                    ArrowCase{"ends_snap_to_pixels", 20.4, 59.6, ArrowKey::Right, false, 21, 61},
                    ArrowCase{"left_at_the_start_is_refused", 0, 40, ArrowKey::Left, false, 0, 40},
                    ArrowCase{"right_at_the_end_is_refused", 100, 163, ArrowKey::Right, false, 100, 163},
                    ArrowCase{"shift_right_at_the_end_is_refused", 100, 163, ArrowKey::Right, true, 100, 163},
                    ArrowCase{"shift_left_reaches_the_left_end", 50, 51, ArrowKey::Left, true, 50, 50},
                    ArrowCase{"shift_left_never_crosses_the_left_end", 50, 50, ArrowKey::Left, true, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RangeSliderGeometry, ArrowsAreIgnoredWhenAPixelIsWorthNothing) {
    RangeValues empty = Range(4, 4, 4, 4);
    // An empty range makes a pixel worth 0, and a channel width of 0 leaves no pixels; both cases
    // return false and change nothing.
    EXPECT_FALSE(controls::MoveByArrow(empty, ArrowKey::Right, false, 163));
    RangeValues noChannel = Range(0, 10, 2, 6);
    EXPECT_FALSE(controls::MoveByArrow(noChannel, ArrowKey::Right, false, 0));
    ExpectValues(noChannel, Range(0, 10, 2, 6));
}

TEST(RangeSliderGeometry, ArrowToTheChannelEndNeverPassesTheMaximum) {
    // 10 / 163 * 163 is not exactly 10 in floating point.
    for (const double max : {10.0, 7.3, 3600.04, 0.1}) {
        // The right end starts one step short of max, and after the step it must not overshoot max
        // through the rounding in step × 163.
        const double step = max / 163;
        RangeValues values = Range(0, max, 100 * step, 162 * step);
        ASSERT_TRUE(controls::MoveByArrow(values, ArrowKey::Right, false, 163));
        EXPECT_LE(values.right, max) << max;
        EXPECT_LE(values.left, values.right) << max;
    }
}

}  // namespace
