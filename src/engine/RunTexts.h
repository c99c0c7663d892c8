// Texts the user sees from the batch run.
#pragma once

#include "engine/EngineTexts.h"

namespace engine::texts {

inline constexpr char kComplete[] = "Complete!";
// %s is the Job's output path; the inner quotes belong to the text.
inline constexpr char kOverwriteQuestion[] = "File \"%s\" already exists.Overwrite?";
inline constexpr char kOverwriteCaption[] = "Warning";

}  // namespace engine::texts
