/*
 * Computes the run's speed and a smoothed time left from one clock sample and the previous Pace;
 * until the warm-up has passed and something was converted, the Pace carries only the sample's
 * time.
 */
#include "engine/RunPace.h"

#include <algorithm>
#include <cmath>

namespace engine {

Pace NextPace(const Pace& previous, const PaceSample& sample) {
    Pace pace;
    pace.atWallSeconds = sample.wallSeconds;
    // Written so that NaN fails too.
    if (!(sample.wallSeconds >= kPaceWarmUp && sample.mediaSecondsDone > 0.0)) return pace;
    pace.speed = sample.mediaSecondsDone / sample.wallSeconds;
    if (!sample.mediaSecondsLeft || !std::isfinite(pace.speed)) return pace;
    const double fresh = std::max(0.0, *sample.mediaSecondsLeft) / pace.speed;
    if (!previous.secondsLeft) {
        pace.secondsLeft = fresh;
        return pace;
    }
    const double elapsed = std::max(0.0, sample.wallSeconds - previous.atWallSeconds);
    const double counted = std::max(0.0, *previous.secondsLeft - elapsed);
    const double weight = std::min(1.0, elapsed / kPaceSmoothing);
    // E.g. 100 s left at wall 20, then a fresh figure of 60 s at wall 25: counted 95, weight 0.5,
    // new time left 77.5.
    pace.secondsLeft = counted + weight * (fresh - counted);
    return pace;
}

}  // namespace engine
