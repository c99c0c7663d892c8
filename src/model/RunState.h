// What the converter is doing: the list and profile commands refuse while a
// batch run converts, and stop the preview while it plays.
#pragma once

namespace model {

enum class RunState : int { Idle = 0, Converting = 1, Playing = 2 };

}  // namespace model
