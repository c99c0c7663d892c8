// The two persistent settings and their file (section "GENERAL" of
// zelvane5.ini in the program folder). The settings are process-wide: one
// Settings object owned by the application, changed only on the
// user-interface thread; the conversion thread reads OverWriteType.
#pragma once

#include <atomic>
#include <string>

namespace app {

inline constexpr char kSettingsFileName[] = "zelvane5.ini";
inline constexpr char kSettingsSection[] = "GENERAL";

enum OverwriteRule : int {
    OverwriteExisting = 1,   // overwrite the output file
    AskBeforeOverwrite = 2,  // ask the user ("remind me")
    SkipExisting = 3,        // keep the file and skip the Job
};

struct Settings {
    std::string OutputPath;
    std::atomic<int> OverWriteType{OverwriteExisting};
};

// programFolder + "/zelvane5.ini".
std::string GetSettingsFilePath(const std::string& programFolder);

// Reads both keys; defaults: OverWriteType "1", OutputPath the default output
// folder. At most 255 characters of each value are taken. Returns false when
// the file is there but cannot be read (the defaults are used then).
bool LoadSettings(Settings& settings, const std::string& settingsFile);

// Writes OverWriteType first, then OutputPath. Fails silently (returns false)
// when the file cannot be written.
bool SaveSettings(const Settings& settings, const std::string& settingsFile);

}  // namespace app
