// Keeping the computer from suspending or idling while work goes on: an
// inhibitor lock that lasts while it is held.
//
// Threads: one caller at a time; Hold may block for as long as the system's
// services take to answer (a few seconds at most).
#pragma once

#include <string>

namespace platform {

class SleepInhibitor {
public:
    virtual ~SleepInhibitor() = default;
    // Takes the lock, telling the system `reason`; false when no service
    // granted one. Holding while held keeps the lock there is.
    virtual bool Hold(const std::string& reason) = 0;
    // Gives the lock back; nothing when none is held.
    virtual void Release() = 0;
};

}  // namespace platform
