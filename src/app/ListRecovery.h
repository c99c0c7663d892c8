// The window's list kept through a crash or a power loss. While the window
// runs, a marker file says so and the list is kept as a project file beside
// the settings file, written whole on every change; a window that ends
// normally removes the marker. A start that still finds the marker follows
// a window that did not end normally, and may offer its list back.
//
// Threads: user-interface thread.
#pragma once

#include <filesystem>
#include <string>

#include "model/JobList.h"

namespace app {

inline constexpr char kKeptListFileName[] = "kept-list.vpt";
inline constexpr char kRunningMarkerFileName[] = "window-running";
inline constexpr char kRestoreListQuestion[] =
    "The converter did not close normally last time. Restore the list of files it had?";

class ListRecovery {
public:
    // `folder`: the folder of the settings file.
    explicit ListRecovery(const std::filesystem::path& folder);

    // The last window did not end normally and left a list of at least one Job.
    bool ListLeftBehind() const;
    // The kept list: a project file.
    std::string ListFile() const { return listFile_.string(); }

    // The window runs from now on.
    void Begin() const;
    // Writes the list whole; false when it could not be written.
    bool Keep(const model::JobList& jobs) const;
    // The window ends normally.
    void End() const;

private:
    std::filesystem::path listFile_;
    std::filesystem::path marker_;
};

}  // namespace app
