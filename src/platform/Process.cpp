#include "platform/Process.h"

#include <signal.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/ProcessEnumerator.h"
#include "platform/Spawn.h"

namespace platform {
namespace {

// The engine's path leads the command line unquoted; a space in one of its
// folder names must not split it, so that prefix is taken whole.
std::vector<std::string> ProgramArguments(const std::string& commandLine) {
    const std::string engine = EnginePath();
    const bool ledByEngine = commandLine.starts_with(engine) &&
        (commandLine.size() == engine.size() || commandLine[engine.size()] == ' ' ||
         commandLine[engine.size()] == '\t');
    if (!ledByEngine) return SplitCommandLine(commandLine);
    std::vector<std::string> arguments{engine};
    for (auto& argument : SplitCommandLine(std::string_view(commandLine).substr(engine.size())))
        arguments.push_back(std::move(argument));
    return arguments;
}

void SignalAll(const std::vector<std::uint32_t>& pids, int signal) {
    for (auto pid : pids) ::kill(static_cast<pid_t>(pid), signal);
}

}  // namespace

bool StartEngine(const std::string& commandLine, bool wait, ProcessOutcome* outcome) {
    ProcessOutcome local;
    ProcessOutcome& result = outcome ? *outcome : local;
    result = {};
    // Nothing reads what the engine prints; its errors still reach stderr.
    auto pid = SpawnProcess(ProgramArguments(commandLine), false, true);
    if (!pid) return false;
    result.created = true;
    result.pid = *pid;
    if (wait) {
        WaitForProcess(*pid, result);
    } else {
        // Nobody keeps the process, yet it must not stay behind as a zombie.
        std::thread([pid = *pid] {
            ProcessOutcome ignored;
            WaitForProcess(pid, ignored);
        }).detach();
    }
    return true;
}

void EndProcessesOf(const std::string& executablePath, int graceMs) {
    SignalAll(ProcessIdsOf(executablePath), SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
    while (!ProcessIdsOf(executablePath).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    SignalAll(ProcessIdsOf(executablePath), SIGKILL);
}

}  // namespace platform
