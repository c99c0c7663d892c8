// The command line's view of a batch run: a line per Job, the two bars with
// the run's speed and time left on a terminal (plain lines otherwise), the overwrite question on the terminal,
// and the end-of-run text.
//
// Threads: Show is called with each event on the run's threads, one at a
// time (RunEvents.h); the question is answered there, from the terminal.
#pragma once

#include <iosfwd>
#include <string>

#include "engine/RunEvents.h"
#include "model/JobList.h"

namespace app {

// The standard streams of the command line, or a test's.
struct Console {
    std::ostream& out;
    std::ostream& err;
    std::istream& in;
    bool outIsTerminal = false;   // bars redrawn in place, else plain lines
    bool inIsTerminal = false;    // questions can be answered
};

class TerminalProgress final {
public:
    TerminalProgress(Console& console, const model::JobList& jobs);

    void Show(const engine::RunEvent& event);

private:
    void ShowJobStarted(int index);
    void ShowProgress(const engine::RunProgress& progress);
    bool AskOkCancel(const std::string& question, const std::string& caption);
    void ClearBars();
    void DrawBars();
    void PrintLine(const std::string& text);

    Console& console_;
    const model::JobList& jobs_;
    int jobPercent_ = 0;
    int runPercent_ = 0;
    std::string pace_;   // RunPaceText of the last figures
    std::size_t drawnWidth_ = 0;
    bool barsShown_ = false;
    int printedJobStep_ = -1;   // plain lines: the tens last printed
    int printedRunStep_ = -1;
};

}  // namespace app
