// Whether an engine runs, and the run state of the converter derived from it.
// Callable from any thread.
#pragma once

#include <atomic>

#include "model/RunState.h"

namespace engine {

// The state a batch run shares with the user-interface thread.
struct ConversionState {
    // 0 while a run converts; 1 otherwise (Stop sets it back to 1).
    std::atomic<int> stopFlag{1};
    // 1-based number of the Job that started converting last; 0 outside a run.
    std::atomic<int> currentJob{0};
    // True for the whole life of the conversion thread, so the gaps between
    // two engine runs of a batch still count as converting.
    std::atomic<bool> runAlive{false};
};

// True when an engine of this converter runs: a process whose executable is
// exactly EnginePath() and whose -currentfolder is ExchangeFolder() or one of
// its slot folders.
bool IsEngineRunning();

// Converting while a run is alive or while stopFlag is 0 and an engine runs;
// otherwise Playing when an engine runs; otherwise Idle.
model::RunState GetRunState(const ConversionState& state);

}  // namespace engine
