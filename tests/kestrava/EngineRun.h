// Runs the engine program the way the converter does: the source first, the
// options as one text split at spaces, then the exchange folder.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Subprocess.h"

namespace kestrava_tests {

inline std::vector<std::string> EngineArguments(const std::filesystem::path& source, const std::string& options,
                                                const std::filesystem::path& exchangeFolder) {
    std::vector<std::string> argv = {KESTRAVA_PATH, source.string()};
    std::istringstream words(options);
    for (std::string word; words >> word;) argv.push_back(word);
    argv.insert(argv.end(), {"-currentfolder", exchangeFolder.string() + "/"});
    return argv;
}

inline testing_support::RunResult RunEngine(const std::filesystem::path& source, const std::string& options,
                                            const std::filesystem::path& exchangeFolder) {
    return testing_support::Run(EngineArguments(source, options, exchangeFolder));
}

// A failed run: non-zero status and exactly one line on standard error.
inline bool FailedWithOneLine(const testing_support::RunResult& result) {
    return result.exitCode != 0 && !result.err.empty() && result.err.find('\n') == result.err.size() - 1;
}

}  // namespace kestrava_tests
