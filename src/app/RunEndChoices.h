// What follows a run's end besides its message: the desktop notification
// with the run's counts, and whether "Shut down PC when finished" may power
// the computer off.
#pragma once

#include <string>

#include "engine/RunEvents.h"
#include "platform/DesktopNotifier.h"

namespace app {

inline constexpr char kRunFinished[] = "Converting finished";
inline constexpr char kRunStopped[] = "Converting stopped";
inline constexpr char kOpenOutputFolder[] = "Open output folder";

// The notification of a finished or stopped run: "5 converted, 1 failed";
// the other counts (stopped, skipped) only when there are any.
platform::DesktopNotification RunEndNotification(const engine::RunSummary& summary);

enum class PowerOffVerdict {
    PowerOff,     // the run did all it was to do
    Refused,      // nothing ran: an engine was busy
    RunStopped,   // Stop ended the run
    JobFailed,    // a Job failed or was cut short
};

PowerOffVerdict DecidePowerOff(const engine::RunSummary& summary);

inline constexpr char kPowerOffCountdown[] = "Converting is finished. The computer shuts down in %d seconds.";
inline constexpr char kPowerOffNow[] = "Shut down now";
inline constexpr char kKeptOnStopped[] = "The computer is not shut down: converting was stopped.";
inline constexpr char kKeptOnFailed[] = "The computer is not shut down: a video could not be converted.";

// Why the computer stays on, to add to the end-of-run message; empty for
// PowerOff and Refused.
std::string KeptOnReason(PowerOffVerdict verdict);

}  // namespace app
