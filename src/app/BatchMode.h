// The converter without its window: `zelvane --batch` fills a JobList from a
// project file or from video files and converts it through the same
// BatchRunner as the window's Convert; `zelvane --help` describes it.
// Plain C++: the program's entry calls it before any window exists.
#pragma once

#include <string>
#include <vector>

#include "app/BatchOptions.h"
#include "app/TerminalProgress.h"
#include "platform/SleepInhibitor.h"

namespace app {

enum BatchExitStatus : int {
    kBatchSucceeded = 0,
    kBatchFailed = 1,        // a Job failed or was cut short, a file was left out, or the run could not start
    kBatchWrongArguments = 2,
    kBatchInterrupted = 130, // Ctrl+C, SIGTERM or SIGHUP stopped the run
};

// Runs the command line (arguments without the program's name) on the
// given console; returns the exit status. Blocks until the run has ended.
// The computer is kept awake through `inhibitor` while it converts.
// Threads: the calling thread is the run's user-interface thread.
int RunBatchCommand(const std::vector<std::string>& args, Console& console, platform::SleepInhibitor& inhibitor);

// The window needs a display; without one the program says so in one line.
inline constexpr char kNoDisplayMessage[] =
    "zelvane: no display to open the window on; 'zelvane --batch FILE...' converts without one";

// The window needs a display that answers; a DISPLAY naming a server that
// cannot be reached is said the same way, before Qt would abort on it.
inline constexpr char kUnreachableDisplayMessage[] =
    "zelvane: the display cannot be opened; 'zelvane --batch FILE...' converts without one";

// Whether the window can be shown: a platform other than X11 was chosen
// (QT_QPA_PLATFORM), or DISPLAY names an X server.
bool HasDisplay();

// Whether the window goes to an X server (QT_QPA_PLATFORM unset or "xcb"),
// whose connection is then checked before Qt starts.
bool UsesX11();

// For the program's entry: whether argv asks for the command line, and
// running it on the process's standard streams.
bool IsCommandLineMode(int argc, char** argv);
int RunCommandLine(int argc, char** argv, platform::SleepInhibitor& inhibitor);

}  // namespace app
