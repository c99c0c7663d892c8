// Texts the user sees from the batch run.
#pragma once

#include "engine/EngineTexts.h"

namespace engine::texts {

inline constexpr char kComplete[] = "Complete!";
// %s is the Job's output path; the inner quotes belong to the text.
inline constexpr char kOverwriteQuestion[] = "File \"%s\" already exists.Overwrite?";
inline constexpr char kOverwriteCaption[] = "Warning";
// Beside a Job's source path after "Complete!"; %s is the reason, or how much
// was converted ("42% (25 of 60 s)").
inline constexpr char kJobFailed[] = "failed: %s";
inline constexpr char kJobStopped[] = "stopped at %s; the output is incomplete";
inline constexpr char kJobCutShort[] = "cut short by a signal at %s; the output is incomplete";

}  // namespace engine::texts
