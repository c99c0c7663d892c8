/*
 * Checks how GetRunState combines a ConversionState's stop flag and thread-alive flag with whether
 * IsEngineRunning finds the engine process. The fixture points ZELVANE_ENGINE at a path inside a
 * temporary folder and ZELVANE_HOME at its home subfolder. Only a SleepingProcess started from
 * that exact path with the exchange folder as its argument counts as the engine. Each row of the
 * case table is checked once with no such process and once with one alive.
 */
#include <gtest/gtest.h>

#include "ScopedEnvironment.h"
#include "SleepingProcess.h"
#include "TempFolder.h"
#include "engine/ConversionState.h"
#include "platform/Paths.h"

using namespace engine;
using model::RunState;

namespace {

class RunStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before each test body so that the engine path and exchange folder seen by the
        // lookups belong to this test's temporary folder.
        environment.Set("ZELVANE_ENGINE", engine.string()).Set("ZELVANE_HOME", (folder / "home").string());
    }

    testing_support::TempFolder folder;
    testing_support::ScopedEnvironment environment;
    std::filesystem::path engine = folder / "bin" / "kestrava";
};

// One row per pair of flags, with the run state expected with the engine process alive and with
// none.
struct StateCase {
    int stopFlag;
    bool runAlive;
    RunState withEngine;
    RunState withoutEngine;
};

// The run counts as converting for as long as its thread lives, even between
// two engine runs; otherwise a running engine means a conversion only while
// stopFlag is 0.
constexpr StateCase kStates[] = {
    {1, false, RunState::Playing, RunState::Idle},
    {0, false, RunState::Converting, RunState::Idle},
    {0, true, RunState::Converting, RunState::Converting},
    {1, true, RunState::Converting, RunState::Converting},
};

RunState StateOf(const StateCase& c) {
    // Only the two fields under test are set, so every other field keeps its default.
    ConversionState state;
    state.stopFlag = c.stopFlag;
    state.runAlive = c.runAlive;
    return GetRunState(state);
}

TEST_F(RunStateTest, WithoutEngine) {
    EXPECT_FALSE(IsEngineRunning());
    for (const auto& c : kStates)
        EXPECT_EQ(StateOf(c), c.withoutEngine) << c.stopFlag << " " << c.runAlive;
}

TEST_F(RunStateTest, WithEngine) {
    testing_support::SleepingProcess running(engine, platform::ExchangeFolder());
    EXPECT_TRUE(IsEngineRunning());
    for (const auto& c : kStates)
        EXPECT_EQ(StateOf(c), c.withEngine) << c.stopFlag << " " << c.runAlive;
}

TEST_F(RunStateTest, EngineOfAnotherFolderOrCaseIsNotSeen) {
    testing_support::SleepingProcess elsewhere(folder / "other" / "kestrava");
    testing_support::SleepingProcess upper(folder / "bin" / "KESTRAVA", platform::ExchangeFolder());
    // Neither a process at another path nor one whose name differs only in letter case is taken
    // for the engine, so a default state stays Idle.
    EXPECT_FALSE(IsEngineRunning());
    EXPECT_EQ(GetRunState(ConversionState{}), RunState::Idle);
}

TEST_F(RunStateTest, AnEngineOfAnotherHomeIsNotSeen) {
    // Another converter's engine: the same program, another exchange folder.
    testing_support::SleepingProcess otherHome(engine, (folder / "other home").string() + "/");
    EXPECT_FALSE(IsEngineRunning());
    EXPECT_EQ(GetRunState(ConversionState{}), RunState::Idle);
}

}  // namespace
