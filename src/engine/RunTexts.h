// Texts the user sees from the batch run.
#pragma once

#include "engine/EngineTexts.h"

namespace engine::texts {

inline constexpr char kComplete[] = "Complete!";
// %s is the Job's output path; the inner quotes belong to the text.
inline constexpr char kOverwriteQuestion[] = "File \"%s\" already exists. Overwrite?";
inline constexpr char kOverwriteCaption[] = "Warning";
// Beside a Job's source path after "Complete!"; %s is the reason, or how much
// was converted ("42% (25 of 60 s)").
inline constexpr char kJobFailed[] = "failed: %s";
inline constexpr char kJobStopped[] = "stopped at %s; the output is incomplete";
inline constexpr char kJobCutShort[] = "cut short by a signal at %s; the output is incomplete";
inline constexpr char kJobStoppedElsewhere[] = "stopped by another program at %s; the output is incomplete";
// %s says what is wrong: "1.8 of 4.0 s", or that the video is missing.
inline constexpr char kJobFlawed[] = "converted with a problem: %s";

}  // namespace engine::texts
