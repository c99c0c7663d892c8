// The command line as the batch run's host: a line per Job, the two bars on
// a terminal (plain lines otherwise), the overwrite question on the
// terminal, and the end-of-run text.
//
// Threads: the main thread calls Tick (the progress timer) and the
// conversion thread calls the RunHost entries; output is drawn under one
// lock, so the two never mix. While the overwrite question waits for its
// answer, a Tick waits too.
#pragma once

#include <atomic>
#include <iosfwd>
#include <mutex>
#include <string>

#include "engine/BatchRunner.h"
#include "engine/RunHost.h"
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

class TerminalProgress final : public engine::RunHost {
public:
    TerminalProgress(Console& console, const model::JobList& jobs);

    // The progress timer: call every engine::kProgressPeriod on the main
    // thread; updates the bars while the run has the timer started.
    void Tick(engine::BatchRunner& runner);

    void SelectRow(int index) override;
    bool AskOkCancel(const std::string& question, const std::string& caption) override;
    void ShowMessage(const std::string& text) override;
    void StartProgressTimer() override;
    void StopProgressTimer() override;
    bool ShutdownWanted() override { return false; }
    void SetJobProgress(int percent) override;
    void SetRunProgress(int percent) override;
    void StopPreview() override {}

private:
    // Both under outputMutex_.
    void ClearBars();
    void DrawBars();
    void PrintLine(const std::string& text);

    Console& console_;
    const model::JobList& jobs_;
    // Held for a whole tick, so StopProgressTimer returns only once no tick
    // runs; recursive because a tick may stop the timer itself.
    std::recursive_mutex tickMutex_;
    std::atomic<bool> timerRunning_{false};
    std::mutex outputMutex_;
    int jobPercent_ = 0;
    int runPercent_ = 0;
    bool barsShown_ = false;
    int printedJobStep_ = -1;   // plain lines: the tens last printed
    int printedRunStep_ = -1;
};

}  // namespace app
