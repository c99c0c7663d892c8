// The inhibitor lock follows the run and the preview: held while either
// works, given back once both are over, however the run ended.
#include <gtest/gtest.h>

#include "FakeDesktop.h"
#include "app/StayAwake.h"

namespace {

using testing_support::FakeSleepInhibitor;

// Only the stopped flag is set; the rest of the summary keeps its defaults.
engine::RunEnded Ended(bool stopped) {
    engine::RunEnded ended;
    ended.summary.stopped = stopped;
    return ended;
}

TEST(StayAwakeTest, HeldFromTheRunsStartToItsEndWhetherCompleteOrStopped) {
    // Each pass gets a fresh inhibitor and StayAwake, so reasons and releases count one run only:
    // RunStarted takes the lock once with kConvertingReason, and the end, stopped or not, gives it
    // back exactly once.
    for (const bool stopped : {false, true}) {
        FakeSleepInhibitor inhibitor;
        app::StayAwake awake(inhibitor);
        awake.Follow(engine::RunEvent{engine::RunStarted{2}});
        ASSERT_TRUE(inhibitor.held);
        ASSERT_EQ(inhibitor.reasons, std::vector<std::string>{app::kConvertingReason});
        // The run's other events change nothing.
        awake.Follow(engine::RunEvent{engine::JobStarted{0}});
        awake.Follow(engine::RunEvent{engine::RunProgress{}});
        EXPECT_EQ(inhibitor.reasons.size(), 1u);
        awake.Follow(engine::RunEvent{Ended(stopped)});
        EXPECT_FALSE(inhibitor.held) << stopped;
        EXPECT_EQ(inhibitor.releases, 1);
    }
}

// Pausing gives the lock back and resuming takes it again, while position updates leave it alone;
// reasons.back() is checked because a later taking adds to the list.
TEST(StayAwakeTest, APausedPreviewLetsTheComputerSleepAndAResumedOneNot) {
    FakeSleepInhibitor inhibitor;
    app::StayAwake awake(inhibitor);
    awake.Follow(engine::PreviewEvent{engine::PlaybackStarted{0}});
    EXPECT_TRUE(inhibitor.held);
    EXPECT_EQ(inhibitor.reasons.back(), app::kPlayingReason);
    awake.Follow(engine::PreviewEvent{engine::PlaybackPosition{3.0}});
    EXPECT_TRUE(inhibitor.held);
    awake.Follow(engine::PreviewEvent{engine::PlaybackPaused{}});
    EXPECT_FALSE(inhibitor.held);
    awake.Follow(engine::PreviewEvent{engine::PlaybackResumed{}});
    EXPECT_TRUE(inhibitor.held);
    awake.Follow(engine::PreviewEvent{engine::PlaybackEnded{}});
    EXPECT_FALSE(inhibitor.held);
}

// The run starting while the preview plays adds no second reason, and the preview ending does not
// release the lock while the run still works.
TEST(StayAwakeTest, TheLockLastsUntilBothThePreviewAndTheRunAreOver) {
    FakeSleepInhibitor inhibitor;
    app::StayAwake awake(inhibitor);
    awake.Follow(engine::PreviewEvent{engine::PlaybackStarted{0}});
    awake.Follow(engine::RunEvent{engine::RunStarted{1}});
    awake.Follow(engine::PreviewEvent{engine::PlaybackEnded{}});
    EXPECT_TRUE(inhibitor.held);
    EXPECT_EQ(inhibitor.reasons.size(), 1u) << "one lock, taken once";
    awake.Follow(engine::RunEvent{Ended(false)});
    EXPECT_FALSE(inhibitor.held);
}

// Destroying StayAwake while the run is still going releases the lock.
TEST(StayAwakeTest, ALockStillHeldIsGivenBackWhenTheSessionGoes) {
    FakeSleepInhibitor inhibitor;
    {
        app::StayAwake awake(inhibitor);
        awake.Follow(engine::RunEvent{engine::RunStarted{1}});
    }
    EXPECT_FALSE(inhibitor.held);
}

}  // namespace
