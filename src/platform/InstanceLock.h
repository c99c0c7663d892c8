// Single-instance rule: an exclusive flock on "zelvane.lock" in a folder,
// held for the life of the object (and so of the process).
#pragma once

#include <string>

#include "platform/UniqueFd.h"

namespace platform {

class InstanceLock {
public:
    InstanceLock() = default;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when this process now holds the lock; false when another process
    // holds it (or the lock file cannot be created).
    bool Acquire(const std::string& folder);

    // After a refused Acquire: true when another holder was the reason,
    // false when the lock file itself could not be opened.
    bool HeldElsewhere() const { return heldElsewhere_; }

private:
    UniqueFd fd_;
    bool heldElsewhere_ = false;
};

}  // namespace platform
