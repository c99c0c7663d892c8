/*
 * Checks RunPaceText's wording: no text for a zero or NaN speed, no time left when it is absent or
 * negative, and one decimal until the speed rounds to 10 or more, then whole numbers.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "app/RunPaceText.h"

namespace {

struct PaceTextCase {
    double speed;
    std::optional<double> secondsLeft;
    const char* text;
};

const PaceTextCase kCases[] = {
    {0.0, 83.0, ""},
    {std::numeric_limits<double>::quiet_NaN(), 83.0, ""},
    {3.4, std::nullopt, "3.4× real time"},
    {3.42, 83.0, "3.4× real time  about 1:23 left"},
    {0.34, 0.4, "0.3× real time  about 0:00 left"},
    {12.6, 3725.0, "13× real time  about 1:02:05 left"},
    {9.96, 59.6, "10× real time  about 1:00 left"},
    {1.0, -1.0, "1.0× real time"},
};

TEST(RunPaceTextTest, SpeedAndTimeLeftInWords) {
    for (const PaceTextCase& c : kCases)
        EXPECT_EQ(app::RunPaceText(c.speed, c.secondsLeft), c.text) << c.speed;
}

}  // namespace
