// The converter's command line:
//   zelvane --batch [--jobs N|auto] [--profile N] [--output-folder DIR] (PROJECT.vpt | FILE...)
//   zelvane --help
// Anything else opens the window.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

struct BatchOptions {
    bool help = false;
    int profile = 0;                          // preset of the profile box, 0 to 5
    std::optional<std::string> outputFolder;  // absolute; none: the settings file's
    std::optional<std::string> projectFile;   // absolute
    // Conversions at once, from 1, or model::kAutoConversions; none: the
    // settings file's.
    std::optional<int> jobs;
    std::vector<std::string> files;           // absolute, in the order given
};

struct ParsedOptions {
    std::optional<BatchOptions> options;
    std::string error;   // what is wrong when there are no options
};

// True when the arguments (without the program's name) ask for the command
// line rather than the window: one of them is --batch, --help or -h.
bool IsCommandLineMode(const std::vector<std::string>& args);

// Reads and checks the arguments (without the program's name). Paths are
// made absolute; files and the project must exist.
ParsedOptions ParseBatchOptions(const std::vector<std::string>& args);

std::string BatchHelpText();

}  // namespace app
