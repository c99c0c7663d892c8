/*
 * Tests the typed-value checks: VideoSizeProblem and TimeTextProblem return an optional problem,
 * empty when the text has a good shape. ReadTimeText turns time text into seconds.
 * FindTypedValueProblems collects a RowProblem, a row plus a reason, for each bad value a Job will
 * read. Two tables list accepted and refused texts side by side, and the Job tests show that
 * values the Job does not read are skipped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/TypedValues.h"

namespace {

using model::ProfileRow;

// One table entry: a text and whether its shape should be accepted.
struct Shape {
    const char* text;
    bool good;
};

class VideoSizeShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(VideoSizeShapeTest, OnlyWidthTimesHeightAboveZeroIsASize) {
    // A present optional means a problem, so its negation is "good" and is compared with the
    // table.
    EXPECT_EQ(!model::VideoSizeProblem(GetParam().text).has_value(), GetParam().good) << GetParam().text;
}

// Per the table, a size is digits, x or X, digits, both above zero: "0x240" and "320x00" fail, as
// do signs, spaces, decimals, a third part and an eleven-digit width.
INSTANTIATE_TEST_SUITE_P(Sizes, VideoSizeShapeTest,
                         ::testing::Values(Shape{"320x240", true}, Shape{"640X480", true}, Shape{"1x1", true},
                                           Shape{"abc", false}, Shape{"", false}, Shape{"320x", false},
                                           Shape{"x240", false}, Shape{"0x240", false}, Shape{"320x00", false},
                                           Shape{"-320x240", false}, Shape{"320 x 240", false},
                                           Shape{"320x240x2", false}, Shape{"3.5x240", false},
                                           Shape{"99999999999x240", false}));

class TimeShapeTest : public ::testing::TestWithParam<Shape> {};

TEST_P(TimeShapeTest, OnlyHoursMinutesSecondsIsATime) {
    EXPECT_EQ(!model::TimeTextProblem(GetParam().text).has_value(), GetParam().good) << GetParam().text;
}

// Per the table, minutes and seconds are two digits below 60 and hours are two or more digits
// ("123:..." passes, "0:..." fails). An optional fraction must be exactly two digits after a dot;
// commas, dashes and leading spaces fail.
INSTANTIATE_TEST_SUITE_P(Times, TimeShapeTest,
                         ::testing::Values(Shape{"00:00:00.00", true}, Shape{"01:59:59.99", true},
                                           Shape{"00:01:30", true}, Shape{"123:00:00.00", true},
                                           Shape{"99:99:99", false}, Shape{"00:60:00", false},
                                           Shape{"00:00:60.00", false}, Shape{"hello", false}, Shape{"", false},
                                           Shape{"0:00:00", false}, Shape{"00:00:00.0", false},
                                           Shape{"00:00:00,00", false}, Shape{"00-00-00", false},
                                           Shape{" 00:00:10", false}));

TEST(TypedValuesTest, ATimeReadsAsItsSeconds) {
    // 01:02:03.45 is 3600 + 120 + 3 + 0.45 = 3723.45; 100:00:01 is 360000 + 1.
    EXPECT_EQ(model::ReadTimeText("01:02:03.45"), 3723.45);
    EXPECT_EQ(model::ReadTimeText("100:00:01"), 360001.0);
}

// Clipping is on with a 10 to 20 second window, so the start and end times are read and therefore
// checked.
model::Job ClippedJob() {
    model::Job job;
    job.outputFormat = "mp4";
    job.videoSize = "320x240";
    job.clipVideo = 1;
    job.startTime = "00:00:10.00";
    job.endTime = "00:00:20.00";
    return job;
}

// Keeps only the rows, in the order the problems came.
std::vector<ProfileRow> RowsOf(const std::vector<model::RowProblem>& problems) {
    std::vector<ProfileRow> rows;
    for (const model::RowProblem& problem : problems) rows.push_back(problem.row);
    return rows;
}

TEST(TypedValuesTest, EachBadRowIsNamedWithItsValue) {
    model::Job job = ClippedJob();
    job.videoSize = "abc";
    job.startTime = "99:99:99";
    job.endTime = "hello";
    const std::vector<model::RowProblem> problems = model::FindTypedValueProblems(job);
    // The order is start, end, video size, which is not the order the fields were set above.
    EXPECT_EQ(RowsOf(problems), (std::vector<ProfileRow>{model::kStartTimeRow, model::kEndTimeRow,
                                                         model::kVideoSizeRow}));
    ASSERT_EQ(problems.size(), 3u);
    // rfind with position 0 tests for a prefix: each reason begins with the row caption and the
    // quoted value, followed by ": ".
    EXPECT_EQ(problems[0].reason.rfind("Start time \"99:99:99\": ", 0), 0u) << problems[0].reason;
    EXPECT_EQ(problems[2].reason.rfind("Video size \"abc\": ", 0), 0u) << problems[2].reason;
}

// An end at 5 s before the start at 10 s marks only the end row; both times have a good shape.
TEST(TypedValuesTest, AClipEndingBeforeItStartsMarksTheEnd) {
    model::Job job = ClippedJob();
    job.endTime = "00:00:05.00";
    EXPECT_EQ(RowsOf(model::FindTypedValueProblems(job)), std::vector<ProfileRow>{model::kEndTimeRow});
}

// With clipping off the bad start time is not read, and with output format "MP3" the empty size,
// which would fail VideoSizeProblem, is skipped as well.
TEST(TypedValuesTest, UnreadValuesAreNotChecked) {
    model::Job job = ClippedJob();
    job.clipVideo = 0;
    job.startTime = "hello";
    job.outputFormat = "MP3";
    job.videoSize = "";
    EXPECT_TRUE(model::FindTypedValueProblems(job).empty());
}

}  // namespace
