// The box at the end of a run: the end-of-run text, with OK and a second
// button that opens the output folder through the desktop's file manager.
//
// Threads: the user-interface thread; it blocks until the box is closed.
#pragma once

#include <string>

namespace ui {

// Shows `text`; when the user asks for `folder`, opens it, and says so in a
// box of its own when the desktop could not.
void ShowRunEndBox(const std::string& text, const std::string& folder);

}  // namespace ui
