#include "platform/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/AsciiText.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/ProcessEnumerator.h"
#include "platform/Spawn.h"
#include "platform/UniqueFd.h"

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

// Reads the descriptor to its end; returns the last line that holds more
// than blanks, without its line end.
std::string LastLineOf(int fd) {
    constexpr std::size_t kLineLimit = 4096;
    std::string line, last;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            const char c = buffer[i];
            if (c == '\n') {
                if (!TrimBlanks(line).empty()) last = std::string(TrimBlanks(line));
                line.clear();
            } else if (line.size() < kLineLimit) {
                line += c;
            }
        }
    }
    if (!TrimBlanks(line).empty()) last = std::string(TrimBlanks(line));
    return last;
}

void SignalAll(const std::vector<std::uint32_t>& pids, int signal) {
    for (auto pid : pids) ::kill(static_cast<pid_t>(pid), signal);
}

// A started program's command line shows in /proc only once its exec has
// finished, a moment after the spawn returned; until then it cannot be told
// apart as this converter's engine. Waits for that, or for the process to
// have ended, for at most a second.
void AwaitCommandLine(pid_t pid) {
    const std::string folder = "/proc/" + std::to_string(pid);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (std::chrono::steady_clock::now() < giveUp) {
        std::ifstream commandLine(folder + "/cmdline", std::ios::binary);
        if (commandLine.get() != std::char_traits<char>::eof()) return;
        std::ifstream stat(folder + "/stat");
        std::string text;
        std::getline(stat, text);
        const auto close = text.rfind(')');
        if (close == std::string::npos || close + 2 >= text.size() || text[close + 2] == 'Z') return;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// SIGTERM to the processes `find` gives, then SIGKILL after graceMs to
// those still there.
template <typename Find>
void EndProcesses(const Find& find, int graceMs) {
    SignalAll(find(), SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(graceMs);
    while (!find().empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    SignalAll(find(), SIGKILL);
}

}  // namespace

bool StartEngine(const std::string& commandLine, bool wait, ProcessOutcome* outcome) {
    ProcessOutcome local;
    ProcessOutcome& result = outcome ? *outcome : local;
    result = {};
    // Nothing reads what the engine prints. A waited run's errors are kept
    // for the caller; a run nobody waits for writes them to our stderr.
    UniqueFd errorRead, errorWrite;
    if (wait) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) == 0) {
            errorRead = UniqueFd(ends[0]);
            errorWrite = UniqueFd(ends[1]);
        }
    }
    // The engine ends with the thread that started it: a waited run's thread
    // waits for it, and the preview starts from the user-interface thread,
    // which lives as long as the converter.
    auto pid = SpawnProcess(ProgramArguments(commandLine),
                            {.discardOutput = true, .errorOutput = errorWrite.Get(), .endWithStarter = true});
    errorWrite.Reset();
    if (!pid) return false;
    result.created = true;
    result.pid = *pid;
    AwaitCommandLine(*pid);
    if (wait) {
        if (errorRead.Valid()) result.lastErrorLine = LastLineOf(errorRead.Get());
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
    EndProcesses([&] { return ProcessIdsOf(executablePath); }, graceMs);
}

std::vector<std::uint32_t> OwnEngineProcessIds() { return ProcessIdsInExchange(EnginePath(), ExchangeFolder()); }

void EndOwnEngines(int graceMs) { EndProcesses(OwnEngineProcessIds, graceMs); }

std::vector<std::uint32_t> EngineProcessIdsIn(const std::string& folder) {
    return ProcessIdsWithFolder(EnginePath(), folder);
}

void EndEnginesIn(const std::string& folder, int graceMs) {
    EndProcesses([&folder] { return EngineProcessIdsIn(folder); }, graceMs);
}

}  // namespace platform
