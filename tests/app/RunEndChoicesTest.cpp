// What follows a run's end: the notification's counts and whether the
// computer may be powered off.
#include <gtest/gtest.h>

#include "app/RunEndChoices.h"

namespace {

using app::PowerOffVerdict;

// Each job takes the next index, so indexes never repeat across categories: Summary(1, 0, 1, 2)
// gives converted {0}, cut short {1} and skipped {2, 3}, each skipped job with the reason "already
// exists".
engine::RunSummary Summary(int converted, int failed, int cutShort = 0, int skipped = 0, int flawed = 0) {
    engine::RunSummary summary;
    int index = 0;
    for (int i = 0; i < converted; ++i) summary.convertedJobs.push_back(index++);
    for (int i = 0; i < failed; ++i) summary.failedJobs.push_back(index++);
    for (int i = 0; i < cutShort; ++i) summary.cutShortJobs.push_back(index++);
    for (int i = 0; i < skipped; ++i) summary.skippedJobs.push_back({index++, "already exists"});
    for (int i = 0; i < flawed; ++i) summary.flawedJobs.push_back(index++);
    return summary;
}

struct CountsCase {
    engine::RunSummary summary;
    const char* body;
};

// Converted is always named, even at 0; other zero counts are left out, cut-short jobs read as
// "stopped", and flawed jobs are added to converted.
TEST(RunEndNotificationTest, TellsTheCountsOfTheRun) {
    const CountsCase cases[] = {
        {Summary(5, 1), "5 converted, 1 failed"},
        {Summary(3, 0), "3 converted"},
        {Summary(0, 2), "0 converted, 2 failed"},
        {Summary(1, 0, 1, 2), "1 converted, 1 stopped, 2 skipped"},
        // An output converted with a problem is still an output.
        {Summary(1, 0, 0, 0, 1), "2 converted"},
    };
    for (const CountsCase& tested : cases) {
        const platform::DesktopNotification notification = app::RunEndNotification(tested.summary);
        EXPECT_EQ(notification.body, tested.body);
        EXPECT_EQ(notification.summary, app::kRunFinished);
        EXPECT_EQ(notification.actionLabel, app::kOpenOutputFolder);
    }
}

// Only the stopped flag switches the heading to kRunStopped; a cut-short job alone keeps
// kRunFinished, as the counts test shows.
TEST(RunEndNotificationTest, AStoppedRunSaysSo) {
    engine::RunSummary summary = Summary(1, 0, 1);
    summary.stopped = true;
    EXPECT_EQ(app::RunEndNotification(summary).summary, app::kRunStopped);
}

struct VerdictCase {
    engine::RunSummary summary;
    PowerOffVerdict verdict;
    const char* keptOn;
};

TEST(PowerOffVerdictTest, OnlyARunThatDidAllItWasToDoPowersOff) {
    engine::RunSummary stopped = Summary(1, 0, 1);
    stopped.stopped = true;
    engine::RunSummary refused;
    refused.refused = true;
    // Skipped and flawed jobs still allow power-off, while a failed or cut-short job keeps the
    // computer on with kKeptOnFailed. The stopped run also has a cut-short job, yet gets
    // RunStopped, so the stopped flag wins; a refused run stays on with no reason text.
    const VerdictCase cases[] = {
        {Summary(4, 0), PowerOffVerdict::PowerOff, ""},
        {Summary(2, 0, 0, 3, 1), PowerOffVerdict::PowerOff, ""},
        {Summary(4, 1), PowerOffVerdict::JobFailed, app::kKeptOnFailed},
        {Summary(4, 0, 1), PowerOffVerdict::JobFailed, app::kKeptOnFailed},
        {stopped, PowerOffVerdict::RunStopped, app::kKeptOnStopped},
        {refused, PowerOffVerdict::Refused, ""},
    };
    for (const VerdictCase& tested : cases) {
        EXPECT_EQ(app::DecidePowerOff(tested.summary), tested.verdict);
        EXPECT_EQ(app::KeptOnReason(tested.verdict), tested.keptOn);
    }
}

}  // namespace
