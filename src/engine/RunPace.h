// The speed of a run and its time left, learned from the run's own
// throughput: a pure function the progress clock calls at each tick, so
// every case can be tested with a table.
#pragma once

#include <optional>

namespace engine {

// What the run has done when the clock ticks.
struct PaceSample {
    double wallSeconds = 0.0;            // since the run started
    double mediaSecondsDone = 0.0;       // converted by every engine of the run so far
    std::optional<double> mediaSecondsLeft;   // none when a Job's span is unknown
};

struct Pace {
    double speed = 0.0;                  // media seconds per wall second; 0 until known
    std::optional<double> secondsLeft;   // wall seconds
    double atWallSeconds = 0.0;          // when this was figured
};

// Nothing is told before kPaceWarmUp seconds, nor before anything was
// converted. The speed is the whole run's: media seconds done over wall
// seconds. The time left follows its new figure (what is left at that speed)
// with a time constant of kPaceSmoothing seconds, counting down meanwhile,
// so it does not jump when one Job converts faster than the one before.
inline constexpr double kPaceWarmUp = 2.0;
inline constexpr double kPaceSmoothing = 10.0;
Pace NextPace(const Pace& previous, const PaceSample& sample);

}  // namespace engine
