/*
 * Starts a copy of /bin/sleep or /bin/sh under a chosen path, checks whether it has ended, and
 * kills it on destruction. Both constructors go through Start. The shell form also waits until
 * /proc shows the new command line. Ended and the destructor reap the process, so pid_ becomes -1
 * once it is gone.
 */
#include "SleepingProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

SleepingProcess::SleepingProcess(const std::filesystem::path& executable) {
    // The copy sleeps 60 seconds, so a test has a minute before the process ends on its own.
    Start("/bin/sleep", executable, {"60"});
}

SleepingProcess::SleepingProcess(const std::filesystem::path& executable, const std::string& currentFolder) {
    // The loop keeps the shell itself alive; its last two words become $0
    // and $1 and are never used.
    Start("/bin/sh", executable, {"-c", "i=0; while [ $i -lt 60 ]; do sleep 1; i=$((i+1)); done", "-currentfolder",
                                  currentFolder});
    // The new program's command line shows in /proc only once its exec has
    // finished, a moment after the start returned.
    const std::string commandLine = "/proc/" + std::to_string(pid_) + "/cmdline";
    // After five seconds it returns without error even if the folder never showed.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < giveUp) {
        std::ifstream in(commandLine, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // cmdline separates the arguments with NUL bytes; a plain substring search still finds the
        // folder.
        if (text.find(currentFolder) != std::string::npos) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void SleepingProcess::Start(const std::filesystem::path& copyOf, const std::filesystem::path& executable,
                            std::vector<std::string> arguments) {
    namespace fs = std::filesystem;
    fs::create_directories(executable.parent_path());
    // Overwriting lets a path be reused by a later process object.
    fs::copy_file(copyOf, executable, fs::copy_options::overwrite_existing);
    // Adds owner read, write and run rights, so the copy can be started even when the source's
    // rights were narrower.
    fs::permissions(executable, fs::perms::owner_all, fs::perm_options::add);
    std::string program = executable.string();
    // argv[0] is the copy's own path, so the process runs and shows under it. The arguments vector
    // is a by-value copy, so the pointers into it stay valid through posix_spawn.
    std::vector<char*> argv{program.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + program);
}

SleepingProcess::~SleepingProcess() {
    // A process that already ended was reaped by Ended, so it is not killed or waited for again.
    if (Ended()) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
}

bool SleepingProcess::Ended() {
    if (pid_ < 0) return true;
    // WNOHANG returns 0 while the child still runs. Setting pid_ to -1 after reaping keeps later
    // calls from waiting on a reused id.
    if (::waitpid(pid_, nullptr, WNOHANG) == pid_) pid_ = -1;
    return pid_ < 0;
}

}  // namespace testing_support
