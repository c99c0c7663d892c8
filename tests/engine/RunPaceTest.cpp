/*
 * Tests two run-time estimates. NextPace turns a sample of wall seconds, seconds converted and
 * seconds still to convert into the whole run's speed and a smoothed time left. ShouldAddSlot
 * decides whether another engine slot may start. Each PaceCase feeds one sample after a previous
 * Pace, and the alternating test chains 300 samples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "engine/RunPace.h"
#include "engine/SlotGrowth.h"

namespace {

using engine::NextPace;
using engine::Pace;
using engine::PaceSample;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr std::nullopt_t kUnknown = std::nullopt;

struct PaceCase {
    const char* what;
    // The Pace carried from the last sample; an empty secondsLeft in a case means the estimate
    // must stay unknown.
    Pace previous;
    PaceSample sample;
    double speed;
    std::optional<double> secondsLeft;
};

// Speed is seconds converted over wall seconds for the whole run: 34 / 10 = 3.4, so 68 left gives
// 20. In the slower case the speed is 22 / 11 = 2, so the fresh figure is 60 / 2 = 30. The counted
// 20 less 1 s is 19, and a tenth of the 11 s gap gives 20.1.
const PaceCase kPaceCases[] = {
    {"nothing told in the first seconds", {}, {1.5, 10, 100}, 0, kUnknown},
    {"nothing told before anything was converted", {}, {30, 0, 100}, 0, kUnknown},
    {"a wall clock that is not a number", {}, {kNaN, 10, 100}, 0, kUnknown},
    {"the first figure is what is left at the run's speed", {}, {10, 34, 68}, 3.4, 20},
    {"a span unknown somewhere leaves the time left untold", {}, {10, 34, kUnknown}, 3.4, kUnknown},
    {"nothing left", {}, {10, 34, 0}, 3.4, 0},
    {"a negative remainder counts as nothing", {}, {10, 34, -5}, 3.4, 0},
    // 1 s later the fresh figure (40 s) moves the counted one (59 s) a
    // tenth of the way: no jump by the difference.
    {"a faster Job pulls the time left gently", {1.0, 60, 10}, {11, 11, 40}, 1.0, 59 - 1.9},
    {"a slower Job pushes it gently", {2.0, 20, 10}, {11, 22, 60}, 2.0, 19 + 1.1},
    {"steady throughput just counts down", {2.0, 30, 10}, {12, 24, 56}, 2.0, 28},
    {"after the smoothing time the fresh figure is taken whole", {2.0, 30, 10}, {30, 60, 20}, 2.0, 10},
    {"a clock that goes back does not count up", {2.0, 30, 10}, {9, 18, 60}, 2.0, 30},
    {"the counted figure stops at zero", {2.0, 3, 10}, {15, 30, 0}, 2.0, 0},
};

TEST(RunPaceTest, SpeedIsTheWholeRunsAndTheTimeLeftMovesSmoothly) {
    for (const PaceCase& c : kPaceCases) {
        const Pace pace = NextPace(c.previous, c.sample);
        EXPECT_NEAR(pace.speed, c.speed, 1e-9) << c.what;
        ASSERT_EQ(pace.secondsLeft.has_value(), c.secondsLeft.has_value()) << c.what;
        if (c.secondsLeft) {
            EXPECT_NEAR(*pace.secondsLeft, *c.secondsLeft, 1e-9) << c.what;
        }
        // NaN never compares equal, so atWallSeconds is checked only for real clock values.
        if (!std::isnan(c.sample.wallSeconds)) {
            EXPECT_EQ(pace.atWallSeconds, c.sample.wallSeconds) << c.what;
        }
    }
}

// One second after another over a run whose Jobs alternate between fast and
// slow: the time left never moves by more than a few seconds per second.
TEST(RunPaceTest, AlternatingJobsDoNotMakeTheTimeLeftJump) {
    Pace pace;
    double done = 0.0;
    const double total = 1200.0;
    for (int second = 1; second <= 300; ++second) {
        // (second / 20) % 2 switches every 20 s between 8 and 1 seconds converted per second. done
        // passes 1200 before second 300, which is why the remainder is clamped at zero.
        done += (second / 20) % 2 == 0 ? 8.0 : 1.0;   // 20 s fast, 20 s slow
        const std::optional<double> before = pace.secondsLeft;
        pace = NextPace(pace, {static_cast<double>(second), done, std::max(0.0, total - done)});
        // Only steps where both figures are known are compared.
        if (before && pace.secondsLeft) {
            EXPECT_LT(std::abs(*pace.secondsLeft - *before), 8.0) << second;
        }
    }
}

struct GrowthCase {
    const char* what;
    double busy;
    int processors;
    int slots;
    bool waiting;
    bool add;
};

// busy is the number of processors kept busy across all engines. 1.75 of 2 still adds a slot while
// 1.9 does not, and a slot count equal to the processors or no waiting job stops growth.
const GrowthCase kGrowthCases[] = {
    {"one engine keeping 1.2 of 2 processors busy", 1.2, 2, 1, true, true},
    {"one engine keeping both busy", 1.9, 2, 1, true, false},
    {"as many slots as processors", 0.5, 2, 2, true, false},
    {"no Job waits", 0.5, 2, 1, false, false},
    {"16 processors, 5 engines at 1.5 each", 7.5, 16, 5, true, true},
    {"16 processors kept busy", 15.9, 16, 11, true, false},
    {"just a quarter idle", 1.75, 2, 1, true, true},
};

TEST(SlotGrowthTest, ASlotIsAddedWhileProcessorsStayIdle) {
    for (const GrowthCase& c : kGrowthCases)
        EXPECT_EQ(engine::ShouldAddSlot(c.busy, c.processors, c.slots, c.waiting), c.add) << c.what;
}

}  // namespace
