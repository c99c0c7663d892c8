// SIGTERM and SIGINT count as a Stop written into vctrl.dat, so a conversion
// ended by signal (or by hand) still leaves a complete file. A second signal
// ends the process at once.
#pragma once

namespace kestrava {

void InstallStopSignals();
// Any thread; safe to call often.
bool StopSignalled();

}  // namespace kestrava
