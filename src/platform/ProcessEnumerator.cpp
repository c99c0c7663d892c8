#include "platform/ProcessEnumerator.h"

#include "platform/Paths.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

namespace platform {
namespace {

// The methods this platform offers; the 16-bit task method never exists.
constexpr int kPresentMethods = ProcessEnumerator::kFullPaths | ProcessEnumerator::kNames;

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

std::optional<std::uint32_t> ProcessIdOf(const char* name) {
    std::uint32_t pid = 0;
    const char* end = name + std::char_traits<char>::length(name);
    auto [last, error] = std::from_chars(name, end, pid);
    if (error != std::errc() || last != end || name == end) return std::nullopt;
    return pid;
}

std::vector<std::uint32_t> ListProcessIds(const std::string& procRoot) {
    std::vector<std::uint32_t> pids;
    std::unique_ptr<DIR, DirCloser> dir(::opendir(procRoot.c_str()));
    if (!dir) return pids;
    while (const dirent* item = ::readdir(dir.get()))
        if (auto pid = ProcessIdOf(item->d_name)) pids.push_back(*pid);
    std::ranges::sort(pids);
    return pids;
}

// The executable's full path from the exe link, or a placeholder name.
std::string ExecutablePath(const std::string& processFolder) {
    std::string target(4096, '\0');
    const std::string link = processFolder + "/exe";
    for (;;) {
        ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
        if (length < 0) return errno == EACCES || errno == EPERM ? kSecurityRestrictionName : kErrorName;
        if (static_cast<std::size_t>(length) < target.size()) {
            target.resize(static_cast<std::size_t>(length));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// The executable name from stat: the text between the first '(' and the last
// ')', since the name itself may hold parentheses. Empty when unreadable.
std::string ExecutableName(const std::string& processFolder) {
    std::ifstream in(processFolder + "/stat", std::ios::binary);
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto open = stat.find('(');
    auto close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close < open) return {};
    return stat.substr(open + 1, close - open - 1);
}

// The argument after "-currentfolder" in the process's command line; empty
// when there is none or the command line cannot be read.
std::string CurrentFolderArgument(const std::string& processFolder) {
    std::ifstream in(processFolder + "/cmdline", std::ios::binary);
    std::string argument;
    bool next = false;
    while (std::getline(in, argument, '\0')) {
        if (next) return argument;
        next = argument == "-currentfolder";
    }
    return {};
}

}  // namespace

ProcessEnumerator::ProcessEnumerator(std::string procRoot) : procRoot_(std::move(procRoot)) {}

int ProcessEnumerator::SetMethod(int method) {
    if ((method & kPresentMethods) == method) method_ = method;
    return method_;
}

bool ProcessEnumerator::First(ProcessEntry& entry) {
    if (method_ == 0) return false;
    pids_ = ListProcessIds(procRoot_);
    next_ = 0;
    return Next(entry);
}

bool ProcessEnumerator::Next(ProcessEntry& entry) {
    if (method_ == 0) return false;
    entry.taskHandle = 0;
    while (next_ < pids_.size()) {
        entry.processId = pids_[next_++];
        if (Fill(entry)) return true;
    }
    return false;
}

// A process that ended since the folder was listed has no stat to read and
// is passed over by the name method; the path method reports it as an error.
bool ProcessEnumerator::Fill(ProcessEntry& entry) {
    const std::string folder = procRoot_ + "/" + std::to_string(entry.processId);
    if (method_ & kNames) {
        entry.imageName = ExecutableName(folder);
        return !entry.imageName.empty();
    }
    entry.imageName = ExecutablePath(folder);
    return true;
}

std::vector<std::uint32_t> ProcessIdsOf(const std::string& executablePath, const std::string& procRoot) {
    std::vector<std::uint32_t> pids;
    ProcessEnumerator walk(procRoot);
    walk.SetMethod(ProcessEnumerator::kFullPaths);
    ProcessEntry entry;
    for (bool more = walk.First(entry); more; more = walk.Next(entry))
        if (entry.imageName == executablePath) pids.push_back(entry.processId);
    return pids;
}

std::vector<std::uint32_t> ProcessIdsWithFolder(const std::string& executablePath, const std::string& folder,
                                                const std::string& procRoot) {
    std::vector<std::uint32_t> pids = ProcessIdsOf(executablePath, procRoot);
    std::erase_if(pids, [&](std::uint32_t pid) {
        return CurrentFolderArgument(procRoot + "/" + std::to_string(pid)) != folder;
    });
    return pids;
}

std::vector<std::uint32_t> ProcessIdsInExchange(const std::string& executablePath, const std::string& folder,
                                                const std::string& procRoot) {
    std::vector<std::uint32_t> pids = ProcessIdsOf(executablePath, procRoot);
    std::erase_if(pids, [&](std::uint32_t pid) {
        const std::string current = CurrentFolderArgument(procRoot + "/" + std::to_string(pid));
        return current != folder && !IsSlotFolderOf(current, folder);
    });
    return pids;
}

bool IsProcessRunning(const std::string& executablePath) { return !ProcessIdsOf(executablePath).empty(); }

}  // namespace platform
