/*
 * Checks the process layer against real child processes. StartEngine runs a command line,
 * optionally waits, and fills a ProcessOutcome with whether the process was created, its exit
 * status or ending signal, its pid and the last line it wrote to standard error. SpawnProcess
 * starts an argument vector and WaitForProcess collects its outcome; EndProcessesOf ends the
 * processes of one executable path. Several tests write a shell script that records its own
 * arguments beside itself, so quoting can be checked by reading that file back. Tests that change
 * a signal handler, the signal mask or an interval timer restore it before asserting, so a failed
 * assertion cannot leave it in force for later tests.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/time.h>

#include <chrono>
#include <thread>
#include <vector>

#include "FileText.h"
#include "ScopedEnvironment.h"
#include "SleepingProcess.h"
#include "TempFolder.h"
#include "platform/CommandLine.h"
#include "platform/Paths.h"
#include "platform/Process.h"
#include "platform/ProcessEnumerator.h"
#include "platform/Spawn.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A stand-in engine that records its arguments, one a line, beside itself.
fs::path WriteArgumentRecorder(const fs::path& path) {
    fs::create_directories(path.parent_path());
    // printf repeats its format once per argument, so each argument lands on its own line in
    // arguments.txt, in the script's own folder as found through $0.
    testing_support::WriteText(path, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n");
    // owner_all sets read, write and execute for the owner, which the shell needs to run the
    // script.
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

std::vector<std::string> RecordedArguments(const fs::path& folder) {
    return testing_support::ReadLines(folder / "arguments.txt");
}

TEST(StartEngineTest, WaitsAndReportsTheExitStatus) {
    ProcessOutcome outcome;
    // The raw string keeps the double quotes, so "exit 7" reaches -c as one argument; true asks
    // StartEngine to wait.
    ASSERT_TRUE(StartEngine(R"(/bin/sh -c "exit 7")", true, &outcome));
    EXPECT_TRUE(outcome.created);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 7);
    EXPECT_GT(outcome.pid, 0);
}

TEST(StartEngineTest, KeepsTheLastErrorLineAndTheEndingSignal) {
    ProcessOutcome outcome;
    // Standard error gets "first", then a line with two trailing blanks, then an empty line; the
    // expected value is the middle line with its blanks trimmed, so a trailing empty line is not
    // taken as the last line.
    ASSERT_TRUE(StartEngine(R"(/bin/sh -c "echo first >&2; echo 'kestrava: last words  ' >&2; echo >&2; exit 1")",
                            true, &outcome));
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_EQ(outcome.lastErrorLine, "kestrava: last words");
    EXPECT_EQ(outcome.signal, 0);

    // The same outcome is reused: the shell kills itself, so no exit status is expected, and
    // lastErrorLine must come back empty rather than keep the previous run's line.
    ASSERT_TRUE(StartEngine(R"(/bin/sh -c "kill -KILL $$")", true, &outcome));
    EXPECT_FALSE(outcome.exited);
    EXPECT_EQ(outcome.signal, SIGKILL);
    EXPECT_EQ(outcome.lastErrorLine, "");
}

TEST(StartEngineTest, MissingProgramIsNotCreated) {
    testing_support::TempFolder folder;
    ProcessOutcome outcome;
    // A name inside a fresh temporary folder cannot exist, so the start fails and created stays
    // false.
    EXPECT_FALSE(StartEngine((folder / "no-such-engine").string() + " -identify", true, &outcome));
    EXPECT_FALSE(outcome.created);
    // An empty command line also fails, here without waiting and without an outcome to fill.
    EXPECT_FALSE(StartEngine("", false));
}

TEST(StartEngineTest, PassesQuotedArgumentsExactly) {
    testing_support::TempFolder folder;
    const fs::path engine = WriteArgumentRecorder(folder / "kestrava");
    const std::vector<std::string> arguments = {"plain", "two words", R"(say "hi")", R"(ends\)", "-o x"};
    // The cases cover a blank, embedded quotes, a trailing backslash and an option-like word; the
    // recorded list must equal the input, so quoting and splitting must round-trip exactly.
    std::string commandLine = QuoteArgument(engine.string());
    for (const auto& argument : arguments) commandLine += " " + QuoteArgument(argument);
    ASSERT_TRUE(StartEngine(commandLine, true));
    EXPECT_EQ(RecordedArguments(folder.Path()), arguments);
}

// The engine path leads the command line unquoted; a space in its folder
// must not cut it in two.
TEST(StartEngineTest, UnquotedEnginePathMayHoldSpaces) {
    testing_support::TempFolder folder;
    const fs::path engine = WriteArgumentRecorder(folder / "program files" / "kestrava");
    testing_support::ScopedEnvironment environment;
    environment.Set("ZELVANE_ENGINE", engine.string());
    ProcessOutcome outcome;
    // The recorder lives in "program files", so the arguments are only found in that folder if the
    // whole unquoted path was taken as the program.
    ASSERT_TRUE(StartEngine(EnginePath() + R"( -currentfolder "/tmp/x y/" -quiet)", true, &outcome));
    EXPECT_EQ(outcome.exitStatus, 0);
    EXPECT_EQ(RecordedArguments(engine.parent_path()),
              (std::vector<std::string>{"-currentfolder", "/tmp/x y/", "-quiet"}));
}

void IgnoreAlarm(int) {}

// Signals arriving while the caller waits must not cut the wait short.
TEST(StartEngineTest, WaitingSurvivesInterruptingSignals) {
    struct sigaction action {}, previous {};
    action.sa_handler = IgnoreAlarm;   // no SA_RESTART: waitpid sees EINTR
    sigaction(SIGALRM, &action, &previous);
    // Interval and first expiry are both 5000 µs, so SIGALRM arrives about 60 times during the 0.3
    // s sleep.
    itimerval every5ms{{0, 5000}, {0, 5000}};
    setitimer(ITIMER_REAL, &every5ms, nullptr);

    ProcessOutcome outcome;
    const bool started = StartEngine(R"(/bin/sh -c "sleep 0.3; exit 3")", true, &outcome);

    // The timer and the old handler are put back before ASSERT_TRUE, so no further SIGALRM can
    // arrive once the test has ended.
    itimerval off{};
    setitimer(ITIMER_REAL, &off, nullptr);
    sigaction(SIGALRM, &previous, nullptr);
    ASSERT_TRUE(started);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 3);
}

TEST(StartEngineTest, UnwaitedProcessLeavesNoZombie) {
    ProcessOutcome outcome;
    // false means no wait; kill(pid, 0) still succeeds on an unreaped zombie, so it only fails
    // once something has collected the child.
    ASSERT_TRUE(StartEngine("/bin/true", false, &outcome));
    ASSERT_GT(outcome.pid, 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::kill(outcome.pid, 0) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_NE(::kill(outcome.pid, 0), 0) << "the ended process was never reaped";
}

TEST(EndProcessesOfTest, EndsTheProcessesOfThatExecutableOnly) {
    testing_support::TempFolder folder;
    // Both sleepers share the file name kestrava in different folders, so only a match on the full
    // path ends the target alone.
    testing_support::SleepingProcess target(folder / "engine" / "kestrava");
    testing_support::SleepingProcess bystander(folder / "other" / "kestrava");
    EndProcessesOf((folder / "engine" / "kestrava").string(), 2000);
    EXPECT_TRUE(ProcessIdsOf((folder / "engine" / "kestrava").string()).empty());
    EXPECT_TRUE(target.Ended());
    EXPECT_FALSE(bystander.Ended());
}

}  // namespace

namespace {

// An engine must not outlive the thread that started (and waits for) it:
// a converter that is killed leaves no engine converting on its own.
TEST(SpawnProcessTest, AChildStartedToEndWithItsStarterGetsSigtermWhenThatThreadEnds) {
    pid_t pid = -1;
    std::thread([&pid] {
        // The starting thread ends as soon as the spawn returns, and join makes sure it has ended
        // before the wait, so the 30 s sleep can only end early through the signal.
        const auto started = SpawnProcess({"sleep", "30"}, {.searchPath = true, .endWithStarter = true});
        if (started) pid = *started;
    }).join();
    ASSERT_GT(pid, 0);
    ProcessOutcome outcome;
    WaitForProcess(pid, outcome);
    EXPECT_FALSE(outcome.exited);
    EXPECT_EQ(outcome.signal, SIGTERM);
}

TEST(SpawnProcessTest, OtherChildrenOutliveTheThreadThatStartedThem) {
    pid_t pid = -1;
    std::thread([&pid] {
        // Without endWithStarter the 0.5 s sleep outlives its thread and ends normally with status
        // 0.
        const auto started = SpawnProcess({"sleep", "0.5"}, {.searchPath = true});
        if (started) pid = *started;
    }).join();
    ASSERT_GT(pid, 0);
    ProcessOutcome outcome;
    WaitForProcess(pid, outcome);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.exitStatus, 0);
}

TEST(SpawnProcessTest, AProgramThatCannotRunIsNotStarted) {
    // The three cases are an absolute path that is missing, a name not found on the search path,
    // and an existing file that cannot be executed; each must give nullopt instead of a pid.
    EXPECT_EQ(SpawnProcess({"/nonexistent/program"}), std::nullopt);
    EXPECT_EQ(SpawnProcess({"no-such-program-anywhere"}, {.searchPath = true}), std::nullopt);
    EXPECT_EQ(SpawnProcess({"/dev/null"}), std::nullopt);
}

TEST(SpawnProcessTest, SigtermAndSighupReachTheChildEvenWhenHeldBackHere) {
    sigset_t held, previous;
    sigemptyset(&held);
    sigaddset(&held, SIGTERM);
    sigaddset(&held, SIGHUP);
    sigaddset(&held, SIGINT);
    // TERM, HUP and INT are blocked in this thread while spawning; the child would inherit that
    // mask unless SpawnProcess clears it, and the mask is restored before the first assertion.
    pthread_sigmask(SIG_BLOCK, &held, &previous);
    const auto pid = SpawnProcess({"sleep", "30"}, {.searchPath = true});
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ASSERT_TRUE(pid);
    ::kill(*pid, SIGHUP);
    ProcessOutcome outcome;
    WaitForProcess(*pid, outcome);
    // SIGHUP as the ending signal shows the child did not keep the blocked mask.
    EXPECT_EQ(outcome.signal, SIGHUP);
}

}  // namespace
