// What the batch runner needs from the program that shows the run: the
// window, the command line, or a test. The runner never touches a widget; it
// calls these entries and the host shows the result.
//
// Threads. Two threads call a host:
//   - the user-interface thread: the thread that calls BatchRunner::Convert,
//     Stop and UpdateProgress (for the window, its own thread; for the
//     command line, its main thread);
//   - the conversion thread, one per run, started by Convert.
// Every entry the conversion thread calls must be carried out on the
// user-interface thread when the host is a window (widgets belong to it), and
// must block the conversion thread until it has been carried out (a question,
// until it is answered). The user-interface thread must therefore never wait
// for the conversion thread while such a call may be pending.
#pragma once

#include <chrono>
#include <string>

namespace engine {

// The period of the progress timer (the window's timer 12).
inline constexpr std::chrono::milliseconds kProgressPeriod{50};

class RunHost {
public:
    virtual ~RunHost() = default;

    // Conversion thread. Selects row `index` (0-based) of the file list, the
    // Job about to be converted; the list allows one selected row.
    virtual void SelectRow(int index) = 0;

    // Conversion thread. Asks `question` (captioned `caption`) with the
    // answers OK and Cancel; true for OK. Blocks until answered. A host that
    // cannot ask answers Cancel.
    virtual bool AskOkCancel(const std::string& question, const std::string& caption) = 0;

    // Conversion thread (the end of run, the refusal of a run) and the
    // user-interface thread (the refusal of Convert). Shows a message with an
    // OK button; blocks until it is answered.
    virtual void ShowMessage(const std::string& text) = 0;

    // Conversion thread. Start calling BatchRunner::UpdateProgress on the
    // user-interface thread every kProgressPeriod; stop doing so. When
    // StopProgressTimer returns, no call of UpdateProgress may be running or
    // still to come. UpdateProgress itself also stops the timer (on the
    // user-interface thread, from within the call) when the list is empty.
    virtual void StartProgressTimer() = 0;
    virtual void StopProgressTimer() = 0;

    // Conversion thread, once at the end of each run: whether the computer
    // is to be powered off ("Shut down PC when finished").
    virtual bool ShutdownWanted() = 0;

    // User-interface thread (from UpdateProgress) and conversion thread (both
    // to 100 at the end of run). Percent from 0 to 100.
    virtual void SetJobProgress(int percent) = 0;
    virtual void SetRunProgress(int percent) = 0;

    // User-interface thread, from Convert: stop the preview player and
    // return when it has stopped.
    virtual void StopPreview() = 0;
};

}  // namespace engine
