// CD/DVD drives by letter. Optical drives /sys/block/sr0, sr1, ... get the
// letters D, E, ... in that order; ZELVANE_DVD_DRIVES="E=/path;F=/other" adds
// (or replaces) drives whose path is a DVD device, an ISO image or a folder
// holding VIDEO_TS. Shared by the converter and the engine program.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DiscDrive {
    char letter;        // upper case
    std::string path;   // device, image or folder
    bool operator==(const DiscDrive&) const = default;
};

// sysBlock and the variable's text are parameters so tests can point them elsewhere.
std::vector<DiscDrive> ReadDriveTable(const std::string& sysBlock, const char* dvdDrivesVariable);
std::vector<DiscDrive> DriveTable();  // from /sys/block and $ZELVANE_DVD_DRIVES, sorted by letter

// "E:\", "e:", "E:" -> the path of drive E from the table; any other text is
// taken as a path itself. Empty when a drive letter is not in the table.
std::optional<std::string> ResolveDrive(std::string_view text, const std::vector<DiscDrive>& table);

}  // namespace platform
