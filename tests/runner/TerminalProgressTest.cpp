/*
 * Each test feeds progress figures through a TerminalProgress writing into string streams and
 * compares the exact text it wrote to standard output. The terminal flag picks the form: on a
 * terminal every figure redraws one line after a carriage return, and otherwise each figure
 * becomes a line of its own.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/TerminalProgress.h"

namespace {

class TerminalProgressTest : public ::testing::Test {
protected:
    std::string Shown(bool terminal, std::initializer_list<engine::RunProgress> figures) {
        std::ostringstream out, err;
        std::istringstream in;
        // The fourth argument is the terminal flag passed to Shown; only `out` is read back, so
        // anything written to `err` is not checked.
        app::Console console{out, err, in, terminal, false};
        app::TerminalProgress progress(console, jobs);
        for (const engine::RunProgress& each : figures) progress.Show(each);
        return out.str();
    }

    model::JobList jobs;
};

TEST_F(TerminalProgressTest, OnATerminalTheSpeedAndTimeLeftFollowTheBarsAndAShorterLineBlanksTheRest) {
    // The figures are job percent, run percent, speed and seconds left; the second has no run
    // percent and no time left, so the run bar keeps its 30% and the time-left tail is dropped.
    const std::string shown = Shown(true, {{45, 30, 3.4, 83.0}, {50, std::nullopt, 3.4, std::nullopt}});
    // 45% of the twenty-cell job bar fills 9 cells and 30% of the run bar fills 6; 83 seconds
    // reads as 1:23.
    const std::string first = "\rJob [#########-----------]  45%   Run [######--------------]  30%"
                              "   3.4× real time  about 1:23 left";
    // The redrawn line is shorter than the first by exactly "  about 1:23 left", so that many
    // spaces overwrite the old tail left on screen.
    const std::string second = "\rJob [##########----------]  50%   Run [######--------------]  30%   3.4× real time" +
                                std::string(std::string("  about 1:23 left").size(), ' ');
    EXPECT_EQ(shown, first + second);
}

TEST_F(TerminalProgressTest, PlainLinesCarryTheSpeedUntilTheRunsLastFigures) {
    const std::string shown = Shown(false, {{45, 30, 3.4, 83.0}, {100, 100, 3.4, 0.0}});
    // The last figures (run at 100%, no time left) print bare percentages, without the speed.
    EXPECT_EQ(shown, "Job 45%, run 30%, 3.4× real time  about 1:23 left\nJob 100%, run 100%\n");
}

}  // namespace
