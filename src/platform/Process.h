// Starting the engine and walking the process list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct ProcessOutcome {
    bool created = false;   // the process was started
    bool exited = false;    // it ended normally (not by a signal)
    int exitStatus = -1;    // its exit status when exited
    int signal = 0;         // the signal that ended it, when one did
    int pid = -1;
    std::string lastErrorLine;   // the last line it wrote to standard error (waited runs only)
};

// Splits commandLine by the Windows rules (CommandLine.h) and starts the first
// token as the program, in the caller's environment and folder. The engine
// gets SIGTERM when the calling thread ends (SpawnProcess's endWithStarter):
// a waited run's thread outlives it anyway; a run nobody waits for must be
// started on a thread that lives as long as the converter. Returns true when the process was created; with wait, returns after
// it has ended. The outcome, when asked for, tells how it ended. The engine's
// standard output is discarded; a waited run's standard error is read and
// its last line kept in the outcome.
// Thread-safe; may be called from any thread.
bool StartEngine(const std::string& commandLine, bool wait, ProcessOutcome* outcome = nullptr);

// Asks every process whose executable is exactly `executablePath` to end:
// SIGTERM, then SIGKILL after `graceMs`. Used only by bounded stop loops.
void EndProcessesOf(const std::string& executablePath, int graceMs = 2000);

// The engine processes of this converter: EnginePath() run with
// ExchangeFolder() or one of its slot folders as their -currentfolder (every
// engine start carries it), so converters with different homes never see
// each other's engines.
std::vector<std::uint32_t> OwnEngineProcessIds();

// As EndProcessesOf, for this converter's engine processes only.
void EndOwnEngines(int graceMs = 2000);

// The engine processes whose -currentfolder is exactly `folder`: those of one
// conversion slot, or, for ExchangeFolder(), those outside every slot.
std::vector<std::uint32_t> EngineProcessIdsIn(const std::string& folder);

// As EndOwnEngines, for the engines of EngineProcessIdsIn(folder) only.
void EndEnginesIn(const std::string& folder, int graceMs = 2000);

}  // namespace platform
