/*
 * Checks the clock-text helpers. FormatTimeText gives hours, minutes, seconds and hundredths, and
 * FormatDvdTimeText the same without hundredths. ParseTimeText reads such text back one field at a
 * time. ReplaceExtension and StripExtension change only the part after the last dot of a file
 * name.
 */
#include <gtest/gtest.h>

#include <limits>

#include "model/FileExtensions.h"
#include "model/TimeText.h"

using namespace model;

TEST(TimeTextTest, FormatsHoursMinutesSecondsAndHundredths) {
    const struct {
        double seconds;
        const char* text;
        const char* dvdText;
    } cases[] = {
        {0.0, "00:00:00.00", "00:00:00"},
        {90.5, "00:01:30.50", "00:01:30"},
        {3600.0, "01:00:00.00", "01:00:00"},
        {3661.25, "01:01:01.25", "01:01:01"},
        {59.999, "00:00:59.99", "00:00:59"},
        {360000.0, "100:00:00.00", "100:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatTimeText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(FormatDvdTimeText(c.seconds), c.dvdText) << c.seconds;
    }
}

TEST(TimeTextTest, ValuesBeyondAnyClockStillGiveAText) {
    EXPECT_FALSE(FormatTimeText(1e300).empty());
    EXPECT_FALSE(FormatTimeText(std::numeric_limits<double>::quiet_NaN()).empty());
    // NaN formats as all zeros rather than as a malformed text.
    EXPECT_EQ(FormatTimeText(std::numeric_limits<double>::quiet_NaN()), "00:00:00.00");
}

TEST(TimeTextTest, ParsesEachFieldUpToItsFirstNonDigit) {
    EXPECT_DOUBLE_EQ(ParseTimeText("00:01:30.50"), 90.5);
    EXPECT_DOUBLE_EQ(ParseTimeText("01:00:00.00"), 3600.0);
    // Each field counts its leading digits only. "0x" reads 0 hours, "01" 1 minute, "3y" 3
    // seconds, and ".5z" 5 hundredths, not half a second: 60 + 3 + 0.05.
    EXPECT_DOUBLE_EQ(ParseTimeText("0x:01:3y.5z"), 60.0 + 3.0 + 0.05);
    EXPECT_DOUBLE_EQ(ParseTimeText("ab:cd:ef.gh"), 0.0);
    EXPECT_DOUBLE_EQ(ParseTimeText(FormatTimeText(4321.75)), 4321.75);
}

TEST(TimeTextTest, ReplacesOnlyTheExtensionOfTheFileName) {
    EXPECT_EQ(ReplaceExtension("/out/a.mp4", ".mp3"), "/out/a.mp3");
    EXPECT_EQ(ReplaceExtension("/out/a.b.mp4", ".mp3"), "/out/a.b.mp3");
    // The dot in the folder name is not an extension, so ".mp4" is added to the bare name.
    EXPECT_EQ(ReplaceExtension("/out.d/name", ".mp4"), "/out.d/name.mp4");
    // A backslash is an ordinary character of a file name.
    EXPECT_EQ(ReplaceExtension("/in/back\\slash.avi", ".mp4"), "/in/back\\slash.mp4");
    // The name's last dot comes before the backslash, so ".d\\name" is replaced as a whole.
    EXPECT_EQ(ReplaceExtension("/in/dir.d\\name", ".mp4"), "/in/dir.mp4");
    EXPECT_EQ(StripExtension("/out/clip.final.mp4"), "/out/clip.final");
}
