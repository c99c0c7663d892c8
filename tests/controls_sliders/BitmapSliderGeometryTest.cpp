/*
 * Checks a bitmap slider's pixel arithmetic without a widget. It covers keeping a position in its
 * range, mapping a position to the pixel of the thumb's centre and back, limiting a drag, and
 * finding where on the thumb a press lands. The metrics are channel width, thumb width, left
 * margin and right margin. Every pixel the centre can reach must map back to itself.
 */
#include "controls/BitmapSliderGeometry.h"

#include <gtest/gtest.h>

namespace {

// A 40-pixel channel, a 9-pixel thumb, margins 1 left and 0 right: the
// thumb's centre travels 30 pixels, from 5 to 35.
constexpr controls::BitmapSliderMetrics kMetrics{40, 9, 1, 0};

TEST(BitmapSliderGeometry, PositionsAreKeptWithinTheRange) {
    EXPECT_EQ(controls::ClampPosition(150, 0, 100), 100);
    EXPECT_EQ(controls::ClampPosition(-5, 0, 100), 0);
    EXPECT_EQ(controls::ClampPosition(40, 0, 100), 40);
}

TEST(BitmapSliderGeometry, ThumbCentreTravelsBetweenTheMargins) {
    EXPECT_EQ(controls::TravelWidth(kMetrics), 30);
    EXPECT_EQ(controls::ThumbCentre(0, 0, 100, kMetrics), 5);
    // Position 40 of 100 moves the centre 0.4 × 30 = 12 pixels past 5, giving 17.
    EXPECT_EQ(controls::ThumbCentre(40, 0, 100, kMetrics), 17);
    EXPECT_EQ(controls::ThumbCentre(100, 0, 100, kMetrics), 35);
    // Pixel 20 is (20 - 5) / 30 of the way, which is 50 of 100.
    EXPECT_DOUBLE_EQ(controls::PositionAt(20, 0, 100, kMetrics), 50);
}

TEST(BitmapSliderGeometry, EveryThumbPixelMapsBackToItself) {
    // Truncating (x - 5) / 30 * 30 gives x - 1 for some x; the thumb must
    // still land under the pointer.
    for (const auto& [minimum, maximum] : {std::pair{0.0, 100.0}, {0.0, 37.5}, {10.0, 20.0}, {0.0, 7261.44}}) {
        for (const int width : {40, 169, 200, 333}) {
            const controls::BitmapSliderMetrics metrics{width, 9, 1, 0};
            // Half the 9-pixel thumb (4), plus the left margin (1), plus the travel gives the last
            // pixel the centre can reach.
            const int last = 4 + 1 + controls::TravelWidth(metrics);
            for (int x = 5; x <= last; ++x) {
                const double position = controls::PositionAt(x, minimum, maximum, metrics);
                ASSERT_EQ(controls::ThumbCentre(position, minimum, maximum, metrics), x)
                    << minimum << ".." << maximum << " width " << width;
            }
        }
    }
}

TEST(BitmapSliderGeometry, EmptyRangeOrNoTravelKeepsTheThumbAtItsStart) {
    // An empty range keeps the centre at its start. With no travel (9 - 9 - 0 - 0 = 0), any pixel
    // reads as the minimum.
    EXPECT_EQ(controls::ThumbCentre(3, 3, 3, kMetrics), 5);
    const controls::BitmapSliderMetrics tooNarrow{9, 9, 0, 0};
    EXPECT_EQ(controls::PositionAt(6, 0, 100, tooNarrow), 0);
}

TEST(BitmapSliderGeometry, DragsAreKeptWithinTheMargins) {
    EXPECT_EQ(controls::ClampThumbCentre(-20, kMetrics), 5);
    EXPECT_EQ(controls::ClampThumbCentre(20, kMetrics), 20);
    // The drag limit is 36, one pixel past the 35 that ThumbCentre gives at the maximum.
    EXPECT_EQ(controls::ClampThumbCentre(90, kMetrics), 36);
}

TEST(BitmapSliderGeometry, APressWithinHalfAThumbGrabsItWhereItWasPressed) {
    // With the centre at 17 and a 9-pixel thumb, a press up to 4 pixels away keeps its offset. At
    // 5 away it is outside the thumb and gives 0.
    EXPECT_EQ(controls::PressOffset(21, 17, 9), 4);
    EXPECT_EQ(controls::PressOffset(13, 17, 9), -4);
    EXPECT_EQ(controls::PressOffset(22, 17, 9), 0);
    EXPECT_EQ(controls::PressOffset(12, 17, 9), 0);
}

}  // namespace
