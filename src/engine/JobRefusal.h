// Whether the engine could convert a Job as it is set: the Job's command line
// built as a run builds it and put through the engine's own option checks,
// before any engine starts. The window marks bad values with it; the batch
// run refuses such a Job with the reason.
#pragma once

#include <optional>
#include <string>

#include "model/Job.h"

namespace engine {

// Nothing when the engine accepts the Job's command line; otherwise why not,
// in words a user understands. Plain and quick: no file is touched.
std::optional<std::string> JobRefusal(const model::Job& job);

}  // namespace engine
