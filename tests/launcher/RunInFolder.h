// Runs a program in a folder of the test's choosing, its output appended to a
// log file there, and waits for it.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace launcher_tests {

// argv[0] is looked up in PATH; `extraEnv` as for testing_support::Run. The
// exit status, or -1 when the program did not start or end normally.
int RunInFolder(const std::filesystem::path& folder, const std::vector<std::string>& argv,
                const std::map<std::string, std::string>& extraEnv = {});

// The log RunInFolder writes into `folder`.
std::filesystem::path LogIn(const std::filesystem::path& folder);

}  // namespace launcher_tests
