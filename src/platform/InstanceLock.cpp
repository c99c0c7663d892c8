#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace platform {

bool InstanceLock::Acquire(const std::string& folder) {
    if (fd_.Valid()) return true;
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += "zelvane.lock";
    // Close-on-exec, so an engine started by this process never holds the
    // lock after the converter has ended.
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    heldElsewhere_ = false;
    if (!fd.Valid()) return false;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        heldElsewhere_ = errno == EWOULDBLOCK;
        return false;
    }
    fd_ = std::move(fd);
    return true;
}

}  // namespace platform
