// Whether the window can reach its X server, asked before the window system
// is started: Qt ends the process with an abort when it cannot connect.
#pragma once

namespace platform {

// True when the X server that $DISPLAY names accepts a connection from this
// user now (its authorization included). The connection is closed again.
bool CanConnectToDisplay();

}  // namespace platform
