/*
 * Checks the colour arithmetic behind the progress bar's tube: shades stepped from a base colour,
 * the halfway shadow, the done width, and the line runs that draw the tube.
 */
#include "controls/ProgressShades.h"

#include <gtest/gtest.h>

#include <algorithm>

using controls::Rgb;

namespace {

TEST(ProgressShades, DerivedFromTheTubeBlueAsTheBarShowsThem) {
    // Each step is 51 per channel: red 110 and green 153 become 161 and 204, while blue 238 would
    // pass 255 and stays; light3 equals light2 because none of its channels can rise further.
    const auto shades = controls::ShadesFor(controls::kTubeBase, {128, 128, 128}, {64, 64, 64});
    EXPECT_EQ(shades.light1, (Rgb{161, 204, 238}));
    EXPECT_EQ(shades.light2, (Rgb{212, 255, 238}));
    EXPECT_EQ(shades.light3, (Rgb{212, 255, 238}));
    EXPECT_EQ(shades.dark1, (Rgb{59, 102, 187}));
    EXPECT_EQ(shades.dark2, (Rgb{8, 51, 136}));
    EXPECT_EQ(shades.middleShadow, (Rgb{96, 96, 96}));
}

TEST(ProgressShades, ChannelsThatWouldLeaveTheScaleKeepTheirValue) {
    // A channel may land exactly on 255 or 0 (204 + 51, 51 - 51) but not beyond, so 205 and 50
    // keep their values.
    EXPECT_EQ(controls::Lighten({204, 205, 0}), (Rgb{255, 205, 51}));
    EXPECT_EQ(controls::Darken({51, 50, 255}), (Rgb{0, 50, 204}));
}

TEST(ProgressShades, MiddleShadowIsHalfwayWhicheverShadowIsDarker) {
    EXPECT_EQ(controls::MiddleShadow({160, 160, 160}, {105, 105, 105}), (Rgb{133, 133, 133}));
    // Per channel (b - a) / 2 + a, truncated toward zero: 0 to 255 gives 127, and 10 to 11 stays
    // 10.
    EXPECT_EQ(controls::MiddleShadow({64, 0, 10}, {128, 255, 11}), (Rgb{96, 127, 10}));
}

struct DoneCase {
    int lower, upper, position, width, done;
};

TEST(ProgressShades, DoneWidthIsTheTruncatedShareKeptWithinTheBar) {
    // 339 × 99 / 100 = 335.61 truncates to 335; positions outside the range clamp to 0 or the full
    // width; an empty range gives 0; and 339 × 1000000000 exceeds int, yet 169 must come out.
    const DoneCase cases[] = {
        {0, 100, 0, 339, 0},     {0, 100, 50, 339, 169},   {0, 100, 100, 339, 339}, {0, 100, 99, 339, 335},
        {10, 20, 15, 100, 50},   {0, 100, -1, 339, 0},     {0, 100, 150, 339, 339}, {5, 5, 5, 339, 0},
        {0, 2000000000, 1000000000, 339, 169},
    };
    for (const DoneCase& c : cases) {
        EXPECT_EQ(controls::DoneWidth(c.lower, c.upper, c.position, c.width), c.done)
            << c.lower << ".." << c.upper << " at " << c.position;
    }
}

TEST(ProgressShades, TubeLinesStopBeforeTheirEndPoint) {
    // The single base line along the top, from (L+2, T+1) to (R-1, T+1).
    const auto runs = controls::TubeRuns(0, 0, 10, 6);
    // Runs read as half-open rectangles: columns 2 to 8 of row 1, with the end column 9 left out.
    const controls::ShadeRun topBase{controls::Shade::Base, 2, 1, 9, 2};
    EXPECT_NE(std::find(runs.begin(), runs.end(), topBase), runs.end());
    // A line drawn leftwards holds its start and not its end: light 2 from
    // (R-3, T+3) to (L+1, T+3).
    const controls::ShadeRun leftwards{controls::Shade::Light2, 2, 3, 8, 4};
    // Columns 2 to 7: the start column 7 is kept and the end column 1 dropped.
    EXPECT_NE(std::find(runs.begin(), runs.end(), leftwards), runs.end());
}

}  // namespace
