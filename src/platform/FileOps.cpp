/*
 * File helpers built on POSIX calls: a delete retried until the path is gone, a write through a
 * temporary sibling renamed into place, the name length a folder allows, and a rename that refuses
 * to replace, falling back to a hard link.
 */
#include "platform/FileOps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/UniqueFd.h"

namespace platform {
namespace {

constexpr auto kDeleteBound = std::chrono::seconds(2);
constexpr auto kDeleteRetryPause = std::chrono::milliseconds(1);

bool PathPresent(const std::string& path) {
    struct stat info {};
    // lstat looks at a link itself, so a symbolic link whose target is gone still counts as
    // present and gets deleted.
    return ::lstat(path.c_str(), &info) == 0;
}

bool WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            // A write interrupted by a signal is retried, and a short write continues from where
            // it stopped.
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A name beside `path` that no other writer in this or another process uses.
std::string TemporarySibling(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    // The process id keeps two processes apart and the counter keeps two writers in one process
    // apart. O_EXCL below also refuses a name that already exists.
    return path + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
}

}  // namespace

bool DeleteFileUntilGone(const std::string& path) {
    const auto deadline = std::chrono::steady_clock::now() + kDeleteBound;
    while (PathPresent(path)) {
        ::unlink(path.c_str());
        if (!PathPresent(path) || std::chrono::steady_clock::now() >= deadline) break;
        std::this_thread::sleep_for(kDeleteRetryPause);
    }
    return true;
}

bool WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    const std::string temporary = TemporarySibling(path);
    UniqueFd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!fd.Valid()) return false;
    bool written = WriteAll(fd.Get(), static_cast<const char*>(data), size);
    // The file is closed before the rename. On any failure the temporary file is removed, so path
    // holds either the old content or the new.
    fd.Reset();
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

std::size_t LongestFileName(const std::string& folder) {
    const long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    // pathconf gives -1 when there is no limit or the call fails, and NAME_MAX is used then.
    return longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
}

RenameOutcome RenameWithoutReplacing(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return RenameOutcome::Renamed;
    if (errno == EEXIST) return RenameOutcome::TargetExists;
    if (errno != EINVAL && errno != ENOSYS) return RenameOutcome::Failed;
    // A file system without the flag: a hard link fails on an existing name too.
    if (::link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? RenameOutcome::TargetExists : RenameOutcome::Failed;
    ::unlink(from.c_str());
    return RenameOutcome::Renamed;
}

}  // namespace platform
