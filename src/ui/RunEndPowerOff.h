// "Shut down PC when finished" at a run's end: a run that did all it was to
// do powers the computer off after the countdown box, unless Cancel is
// pressed; a stopped run or a failed Job keeps it on, and the end-of-run
// message says why.
//
// Threads: user-interface thread.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "engine/RunEvents.h"

namespace ui {

// Returns the end-of-run message still to show: empty once `powerOff` was
// called, the run's own message after Cancel.
std::string PowerOffAtRunEnd(QWidget* parent, const engine::RunEnded& ended, const std::function<void()>& powerOff);

}  // namespace ui
