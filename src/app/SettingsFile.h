// The settings file: section "GENERAL" of zelvane5.ini in the program folder,
// holding the settings: OverWriteType, OutputPath, ConversionsAtOnce, and
// ListColumnWidths once a column of the file list was resized.
#pragma once

#include <string>

#include "model/Settings.h"

namespace app {

inline constexpr char kSettingsFileName[] = "zelvane5.ini";
inline constexpr char kSettingsSection[] = "GENERAL";

// programFolder + "/zelvane5.ini"; empty for an empty folder (no place for
// settings: the defaults are used and nothing is written).
std::string GetSettingsFilePath(const std::string& programFolder);

// Reads the keys; defaults: OverWriteType "1", OutputPath the default output
// folder, ConversionsAtOnce "0" (automatic; so is a negative count). At most 255 characters of each value are taken. An OutputPath that
// is not absolute (or holds a NUL byte) is ignored: the default folder is
// used, and the next save writes it back. Returns false when
// the file is there but cannot be read (the defaults are used then).
bool LoadSettings(model::Settings& settings, const std::string& settingsFile);

// Reads ListColumnWidths too ("25,130,80,..."): a list holding anything but
// widths of 1 to 4096 pixels gives none.
// Writes OverWriteType first, then OutputPath, then ListColumnWidths when
// there are any, then ConversionsAtOnce. Fails silently (returns false)
// when the file cannot be written or is not named.
bool SaveSettings(const model::Settings& settings, const std::string& settingsFile);

}  // namespace app
