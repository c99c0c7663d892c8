/*
 * Turns a run's summary into the desktop notification's counts and a verdict on powering off, and
 * gives the end-of-run message the reason the computer stays on.
 */
#include "app/RunEndChoices.h"

#include <cstddef>

namespace app {
namespace {

// Example: counts 5, 1, 0, 0 give "5 converted, 1 failed"; a zero count is left out unless
// `always` is set.
void AddCount(std::string& text, std::size_t count, const char* what, bool always = false) {
    if (count == 0 && !always) return;
    if (!text.empty()) text += ", ";
    text += std::to_string(count) + " " + what;
}

}  // namespace

platform::DesktopNotification RunEndNotification(const engine::RunSummary& summary) {
    std::string counts;
    // A Job converted with a problem still has its output.
    AddCount(counts, summary.convertedJobs.size() + summary.flawedJobs.size(), "converted", true);
    AddCount(counts, summary.failedJobs.size(), "failed");
    AddCount(counts, summary.cutShortJobs.size(), "stopped");
    AddCount(counts, summary.skippedJobs.size(), "skipped");
    return {summary.stopped ? kRunStopped : kRunFinished, counts, kOpenOutputFolder};
}

PowerOffVerdict DecidePowerOff(const engine::RunSummary& summary) {
    // Checked in this order, so a stopped run that also had failed Jobs gives RunStopped, and a
    // refused run gives Refused whatever else its summary holds.
    if (summary.refused) return PowerOffVerdict::Refused;
    if (summary.stopped) return PowerOffVerdict::RunStopped;
    if (!summary.failedJobs.empty() || !summary.cutShortJobs.empty()) return PowerOffVerdict::JobFailed;
    return PowerOffVerdict::PowerOff;
}

std::string KeptOnReason(PowerOffVerdict verdict) {
    switch (verdict) {
    case PowerOffVerdict::RunStopped: return kKeptOnStopped;
    case PowerOffVerdict::JobFailed: return kKeptOnFailed;
    case PowerOffVerdict::PowerOff:
    case PowerOffVerdict::Refused: return {};
    }
    // Reached only for a value outside the listed verdicts.
    return {};
}

}  // namespace app
