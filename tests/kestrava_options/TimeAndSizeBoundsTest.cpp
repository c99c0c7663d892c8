// Times and sizes at the edges of what the engine's clocks and byte counts
// hold: beyond them a value is refused rather than overflowing a conversion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/Request.h"
#include "contract/Values.h"

namespace kestrava {
namespace {

// 1000000000 seconds is accepted and equals kLongestTime. Anything past it is refused, including
// clock forms: 277778 hours is 277778 × 3600 = 1000000800 seconds.
TEST(TimeAndSizeBoundsTest, TimesBeyondTheLongestAreRefused) {
    EXPECT_EQ(ParseTime("1000000000"), kLongestTime);
    for (const char* beyond : {"1000000000.5", "1e308", "1e308:00", "277778:00:00", "99999999999999999999"})
        EXPECT_FALSE(ParseTime(beyond)) << beyond;
}

TEST(TimeAndSizeBoundsTest, SizesOutsideASixtyFourBitByteCountAreRefused) {
    EXPECT_EQ(ParseSize("1b"), 1);
    // 8589934591 is 2^33 − 1, so shifted by 30 it is 2^63 − 2^30, the largest gb count that fits.
    // One more gb makes 2^63, which overflows a signed 64-bit count.
    EXPECT_EQ(ParseSize("8589934591gb"), 8589934591LL << 30);
    // "0.4b" and "0.0000000001kb" both come to less than one byte and are refused like the
    // oversized ones.
    for (const char* outside : {"8589934592gb", "1e300gb", "0.4b", "0.0000000001kb"})
        EXPECT_FALSE(ParseSize(outside)) << outside;
}

// An audio-only rawaudio job, so the refusal turns on the -ss and -endpos values given.
std::optional<std::string> RefusalOfSpan(const std::string& start, const std::string& length) {
    const std::vector<std::string> arguments = {"in.avi", "-ss",          start,  "-endpos", length, "-ovc",
                                                "frameno", "-oac", "mp3lame", "-of", "rawaudio", "-o", "out.mp3"};
    return RequestRefusal(arguments);
}

TEST(TimeAndSizeBoundsTest, SpansTheClocksCannotHoldAreRefused) {
    EXPECT_EQ(RefusalOfSpan("10.000000", "60.000000"), std::nullopt);
    EXPECT_EQ(RefusalOfSpan("0", "0.000001"), std::nullopt);
    // 1e-310 is a subnormal double. A span of "0.000000" is empty. "1e19b" is a byte span above
    // 2^63 ≈ 9.22e18.
    EXPECT_EQ(RefusalOfSpan("1e308", "10"), "unusable value \"1e308\" for -ss");
    EXPECT_EQ(RefusalOfSpan("0", "1e-310"), "unusable value \"1e-310\" for -endpos");
    EXPECT_EQ(RefusalOfSpan("0", "0.000000"), "unusable value \"0.000000\" for -endpos");
    EXPECT_EQ(RefusalOfSpan("0", "1e19b"), "unusable value \"1e19b\" for -endpos");
}

}  // namespace
}  // namespace kestrava
