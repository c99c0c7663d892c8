// The shape of the panel's typed values that the converter reads itself
// before any engine sees them: the video size and the clip times. A value
// of the wrong shape would otherwise be replaced quietly (a size by
// 320x240, a time by the last one that read); the engine's own checks
// cover every other typed value.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/Job.h"
#include "model/ProfileRows.h"

namespace model {

// Why `text` is no video size "WIDTHxHEIGHT" of whole numbers above 0;
// nothing when it is one.
std::optional<std::string> VideoSizeProblem(std::string_view text);

// The seconds of a clip time "hh:mm:ss.cc" or "hh:mm:ss" (hours of two
// digits or more, minutes and seconds below 60); nothing for any other text.
std::optional<double> ReadTimeText(std::string_view text);

// Why `text` is no clip time ReadTimeText reads; nothing when it is one.
std::optional<std::string> TimeTextProblem(std::string_view text);

struct RowProblem {
    ProfileRow row;
    std::string reason;   // names the row and its value
};

// The typed rows of `job` whose values have the wrong shape, in row order:
// the video size (but for an MP3), and the clip's times and their order
// when the Job is clipped (the times of an unclipped Job are not read).
std::vector<RowProblem> FindTypedValueProblems(const Job& job);

}  // namespace model
