// The entries of the profile box and the settings each gives a new Job.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "model/Job.h"
#include "model/ProfileRows.h"

namespace model {

inline constexpr int kPresetCount = 4;            // entries 0 to 3 always exist
inline constexpr int kCustomProfileIndex = 4;     // present after a profile was loaded


// The output format a new Job gets under a profile box entry: the preset's,
// or for the customized profile the panel's "Output format" value. Empty for
// an index outside 0 to 4.
std::optional<std::string> OutputFormatFor(int profileIndex, const ProfileRows& panelRows);

// Sets profileIndex and the output settings of a new Job: the preset's values
// for 0 to 3, the panel's current values of rows "Output format" to
// "quantizer max" for the customized profile. Clip, time and path fields are
// left alone.
void ApplyNewJobSettings(Job& job, int profileIndex, const ProfileRows& panelRows);

}  // namespace model
