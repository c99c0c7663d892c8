// The speed and time left of a run in words, as both front ends show them
// next to the progress bars: "3.4× real time  about 1:23 left".
#pragma once

#include <optional>
#include <string>

namespace app {

// Empty while the speed is unknown (0); the time left is told when known,
// rounded to whole seconds, as m:ss or h:mm:ss.
std::string RunPaceText(double speed, std::optional<double> secondsLeft);

}  // namespace app
