// Texts the user sees from the preview player.
#pragma once

#include "model/ModelTexts.h"

namespace engine::texts {

inline constexpr char kStopConvertingFirst[] = "Please stop converting movies first!";
using model::texts::kSelectVideoFirst;
using model::texts::kStopConverting;

}  // namespace engine::texts
