// A walk over the running processes through /proc.
//   method 1: full executable paths (the /proc/<pid>/exe link)
//   method 2: executable names (/proc/<pid>/stat)
//   method 4: 16-bit tasks; never present on this platform
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr char kSecurityRestrictionName[] = "N/A (security restriction)";
inline constexpr char kErrorName[] = "N/A (error)";

struct ProcessEntry {
    std::string imageName;
    std::uint32_t processId = 0;
    std::uint16_t taskHandle = 0;
};

class ProcessEnumerator {
public:
    static constexpr int kFullPaths = 1;
    static constexpr int kNames = 2;
    static constexpr int kTasks = 4;

    // procRoot lets tests walk a fake tree.
    explicit ProcessEnumerator(std::string procRoot = "/proc");

    // Switches to `method` when every facility in it is present; returns the
    // method in force.
    int SetMethod(int method);
    bool First(ProcessEntry& entry);
    bool Next(ProcessEntry& entry);

private:
    bool Fill(ProcessEntry& entry);

    std::string procRoot_;
    int method_ = kNames;
    std::vector<std::uint32_t> pids_;
    std::size_t next_ = 0;
};

// The ids of the processes whose executable path equals `executablePath`
// exactly (case and all).
std::vector<std::uint32_t> ProcessIdsOf(const std::string& executablePath, const std::string& procRoot = "/proc");

// Those of them whose command line (/proc/<pid>/cmdline) gives `folder` as
// the argument after "-currentfolder": the engines of one converter.
std::vector<std::uint32_t> ProcessIdsWithFolder(const std::string& executablePath, const std::string& folder,
                                                const std::string& procRoot = "/proc");

// Those of them that run for the converter whose exchange folder is
// `folder`: their -currentfolder is `folder` itself or one of its slot
// folders (SlotFolder in Paths.h).
std::vector<std::uint32_t> ProcessIdsInExchange(const std::string& executablePath, const std::string& folder,
                                                const std::string& procRoot = "/proc");

// True when some process's executable path equals `executablePath` exactly.
bool IsProcessRunning(const std::string& executablePath);

}  // namespace platform
