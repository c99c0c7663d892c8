/*
 * Finds the help page by trying two paths relative to a program folder, and starts the install
 * script through SpawnProcess without waiting for it.
 */
#include "platform/InstallLayout.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "platform/Spawn.h"

namespace fs = std::filesystem;

namespace platform {

std::string HelpPageIn(const std::string& programFolder) {
    static constexpr std::array<const char*, 2> kHelpPages = {"help/index.html", "../share/zelvane/help/index.html"};
    for (const char* page : kHelpPages) {
        // lexically_normal folds the ".." step, so "/usr/bin" with the second page gives
        // "/usr/share/zelvane/help/index.html".
        const fs::path path = (fs::path(programFolder) / page).lexically_normal();
        std::error_code error;
        if (fs::is_regular_file(path, error)) return path.string();
    }
    return "";
}

std::string HelpPagePath() {
    std::error_code error;
    const fs::path self = fs::canonical("/proc/self/exe", error);
    return error ? "" : HelpPageIn(self.parent_path().string());
}

void StartInstallScript(const std::string& tag) {
    SpawnProcess({"./install.sh", tag});
}

}  // namespace platform
