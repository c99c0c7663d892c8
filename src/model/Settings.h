// The persistent settings. The settings are process-wide: one Settings
// object owned by the application, changed only on the user-interface
// thread; the conversion thread reads OverWriteType.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace model {

enum OverwriteRule : int {
    OverwriteExisting = 1,   // overwrite the output file
    AskBeforeOverwrite = 2,  // ask the user ("remind me")
    SkipExisting = 3,        // keep the file and skip the Job
};

// How many Jobs a run converts at once: a count from 1, or this for a count
// the run finds by measuring how busy its engines keep the processors.
inline constexpr int kAutoConversions = 0;

struct Settings {
    std::string outputFolder;   // kept under the key OutputPath
    std::atomic<int> OverWriteType{OverwriteExisting};
    // The file list's column widths in pixels, left to right, as the user
    // left them; empty until a column was resized.
    std::vector<int> listColumnWidths;
    std::atomic<int> ConversionsAtOnce{kAutoConversions};   // read when a run starts
};

}  // namespace model
