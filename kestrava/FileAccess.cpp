/*
 * Opens a path only when its file type is one the caller admits. Each public function passes a bit
 * set of allowed types, and TypeProblem turns a stat mode into either nothing or a readable reason
 * by looking the type up in kTypes. OpenOfType checks the type once by path and once on the opened
 * descriptor, then makes the descriptor blocking again for later reads. Callers either turn a
 * failure into an EngineError through Fail or get back an invalid descriptor.
 */
#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "contract/EngineError.h"

extern "C" {
#include <libavutil/error.h>
}

namespace kestrava {
namespace {

// Bit flags, so a caller can admit several types at once by OR-ing them, as in kRegular |
// kBlockDevice.
enum Types : unsigned {
    kRegular = 1,
    kBlockDevice = 2,
    kFolder = 4,
};

// Reads errno when called, so it must come straight after the failing system call, before anything
// else can change errno.
std::string SystemReason() { return AvErrorText(AVERROR(errno)); }

struct TypeName {
    mode_t type;
    Types allowed;
    const char* name;
};

// The rows with an empty allowed set are there only for their names: no mask can match them, so
// those types always yield a reason.
constexpr TypeName kTypes[] = {
    {S_IFREG, kRegular, "a regular file"},
    {S_IFBLK, kBlockDevice, "a block device"},
    {S_IFDIR, kFolder, "a folder"},
    {S_IFIFO, {}, "a FIFO"},
    {S_IFCHR, {}, "a character device"},
    {S_IFSOCK, {}, "a socket"},
};

// Why a file of `mode` is not one of `allowed`; nothing when it is.
std::optional<std::string> TypeProblem(mode_t mode, unsigned allowed) {
    for (const TypeName& type : kTypes) {
        // Only the S_IFMT type bits are compared, so permission bits never affect the match.
        if ((mode & S_IFMT) != type.type) continue;
        if (allowed & type.allowed) return std::nullopt;
        return std::string("it is ") + type.name;
    }
    // Reached only when the type bits match no row of kTypes.
    return "it is of an unknown file type";
}

struct Opened {
    platform::UniqueFd fd;
    std::string problem;   // when fd is invalid
};

// The type is checked before opening, so no device is opened that was not
// asked for, and again on the descriptor, which O_NONBLOCK kept from waiting
// on whatever replaced the path meanwhile.
Opened OpenOfType(const std::string& path, unsigned allowed) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return {{}, SystemReason()};
    if (auto problem = TypeProblem(info.st_mode, allowed)) return {{}, *problem};
    // O_NONBLOCK keeps open from waiting, for example on a FIFO with no writer that replaced the
    // path after the stat. O_NOCTTY keeps a terminal from becoming the controlling terminal.
    platform::UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd.Valid()) return {{}, SystemReason()};
    if (::fstat(fd.Get(), &info) != 0) return {{}, SystemReason()};
    // The second check sees the object actually opened, which may not be the one the path named at
    // the stat.
    if (auto problem = TypeProblem(info.st_mode, allowed)) return {{}, *problem};
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    // Clears O_NONBLOCK again so later reads wait for data as usual; a failure here drops the
    // descriptor, since UniqueFd owns it.
    if (flags < 0 || ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return {{}, SystemReason()};
    return {std::move(fd), {}};
}

}  // namespace

platform::UniqueFd OpenMediaFile(const std::string& path) {
    Opened opened = OpenOfType(path, kRegular | kBlockDevice);
    if (!opened.fd.Valid()) Fail("cannot open \"" + path + "\": " + opened.problem);
    return std::move(opened.fd);
}

// The problem text is dropped, so the caller sees only an invalid descriptor.
platform::UniqueFd OpenRegularFile(const std::string& path) { return std::move(OpenOfType(path, kRegular).fd); }

std::optional<std::string> ReadRegularFile(const std::string& path, std::size_t limit) {
    const platform::UniqueFd file = OpenRegularFile(path);
    if (!file.Valid()) return std::nullopt;
    // The buffer is sized to `limit` up front and shrunk at the end; a limit of 0 reads nothing
    // and returns an empty string.
    std::string bytes(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = ::read(file.Get(), bytes.data() + filled, limit - filled);
        // An interrupted read is retried instead of being treated as a failure.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        // End of file stops the loop early. For example, with limit 4096 and a 100-byte file, the
        // first read returns 100, the next returns 0, and the string is resized to 100.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return bytes;
}

// Only stats the path and never opens it; folders are admitted here as well as image files and
// block devices.
void CheckDvdPath(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) Fail("cannot open the DVD " + path + ": " + SystemReason());
    if (auto problem = TypeProblem(info.st_mode, kRegular | kBlockDevice | kFolder))
        Fail("cannot open the DVD " + path + ": " + *problem);
}

}  // namespace kestrava
