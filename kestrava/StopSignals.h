// SIGTERM and SIGINT end a run the way a Stop written into vctrl.dat does, so
// a conversion ended by signal (or by hand) still leaves a complete file; the
// exit status tells the two apart (main.cpp). A second signal ends the
// process at once.
#pragma once

namespace kestrava {

void InstallStopSignals();
// Any thread; safe to call often.
bool StopSignalled();

}  // namespace kestrava
