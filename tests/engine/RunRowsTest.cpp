/*
 * Tests RunRows, which keeps one RowStatus per job row by applying run events in order. RunStarted
 * sets the run's rows waiting, and JobStarted, JobProgress, JobSkipped and JobEnded each move one
 * row. RunEnded clears the rows the run never reached. At and Describe read a row's state, percent
 * and reason, and rows outside the run read as an empty RowStatus.
 */
#include <gtest/gtest.h>

#include "engine/RunRows.h"

namespace {

using engine::JobEnd;
using engine::RowState;
using engine::RowStatus;

// Every result converted 15 of 60 s; failed and flawed rows show only the reason, not this share.
engine::JobEnded Ended(int index, JobEnd end, std::string reason = {}) {
    engine::JobResult result;
    result.end = end;
    result.reason = std::move(reason);
    result.convertedSeconds = 15;
    result.spanSeconds = 60;
    return {index, result};
}

class RunRowsTest : public ::testing::Test {
protected:
    void Feed(std::initializer_list<engine::RunEvent> events) {
        for (const engine::RunEvent& event : events) rows.Apply(event);
    }
    engine::RunRows rows;
};

TEST_F(RunRowsTest, BeforeAnyRunNoRowHasAState) {
    EXPECT_EQ(rows.At(0), RowStatus{});
    EXPECT_EQ(rows.Describe(0), "");
}

TEST_F(RunRowsTest, EachRowFollowsItsJobThroughTheRun) {
    engine::JobResult stopped;
    stopped.end = JobEnd::Stopped;
    stopped.convertedSeconds = 30;
    stopped.spanSeconds = 60;
    stopped.keptAs = "/out/f (incomplete).mp4";
    // JobEnded with a default JobResult leaves row 0 Converted, so a default result counts as
    // complete.
    Feed({engine::RunStarted{6}, engine::JobStarted{0}, engine::JobEnded{0, {}}, engine::JobSkipped{1, "already exists"},
          engine::JobStarted{2}, Ended(2, JobEnd::Failed, "no sound"), engine::JobStarted{3},
          Ended(3, JobEnd::Flawed, "1.8 of 4.0 s"), engine::JobStarted{4}, engine::JobProgress{4, 42}});

    EXPECT_EQ(rows.At(0).state, RowState::Converted);
    EXPECT_EQ(rows.At(1), (RowStatus{RowState::Skipped, 0, "already exists"}));
    EXPECT_EQ(rows.At(2), (RowStatus{RowState::Failed, 0, "no sound"}));
    EXPECT_EQ(rows.At(3).state, RowState::Flawed);
    // Skipped and failed rows keep percent 0; only the row in progress carries 42.
    EXPECT_EQ(rows.At(4), (RowStatus{RowState::Converting, 42, ""}));
    EXPECT_EQ(rows.At(5).state, RowState::Waiting);
    EXPECT_EQ(rows.Describe(0), "Converted");
    EXPECT_EQ(rows.Describe(1), "Skipped: already exists");
    EXPECT_EQ(rows.Describe(2), "Failed: no sound");
    EXPECT_EQ(rows.Describe(3), "Converted with a problem: 1.8 of 4.0 s");
    EXPECT_EQ(rows.Describe(4), "Converting: 42%");
    EXPECT_EQ(rows.Describe(5), "Waiting");

    // Stop: the Job it cut short says how far it came and where it is kept;
    // the row the run never reached waits no more.
    Feed({engine::JobEnded{4, stopped}, engine::RunEnded{}});
    EXPECT_EQ(rows.At(4).state, RowState::Stopped);
    // The stopped row takes 50% from the result's 30 of 60 s, not from the last progress value of
    // 42.
    EXPECT_EQ(rows.Describe(4), "Stopped at 50% (30 of 60 s); the incomplete output is kept as /out/f (incomplete).mp4");
    // Row 5 never started, so RunEnded returns it to the empty status.
    EXPECT_EQ(rows.At(5), RowStatus{});
}

TEST_F(RunRowsTest, ANewRunStartsEveryRowWaitingAndClearForgetsThem) {
    Feed({engine::RunStarted{2}, engine::JobStarted{0}, Ended(0, JobEnd::Failed, "x"), engine::RunEnded{}});
    // A new RunStarted puts row 0 back from Failed to Waiting, and Clear then drops every row.
    Feed({engine::RunStarted{2}});
    EXPECT_EQ(rows.At(0).state, RowState::Waiting);
    EXPECT_EQ(rows.At(1).state, RowState::Waiting);
    rows.Clear();
    EXPECT_EQ(rows.At(0), RowStatus{});
}

TEST_F(RunRowsTest, EventsForRowsOutsideTheRunAndProgressOfARowNotConvertingAreIgnored) {
    // RunStarted{1} admits only row 0, so JobStarted{5} and JobSkipped{-1} are dropped, and
    // progress for row 0 is ignored while it still waits.
    Feed({engine::RunStarted{1}, engine::JobStarted{5}, engine::JobProgress{0, 30}, engine::JobSkipped{-1, "x"}});
    EXPECT_EQ(rows.At(0).state, RowState::Waiting);
    EXPECT_EQ(rows.At(5), RowStatus{});
    Feed({engine::JobStarted{0}, engine::JobProgress{0, 250}});
    // A progress value past 100 is clamped to 100.
    EXPECT_EQ(rows.At(0).percent, 100);
}

}  // namespace
