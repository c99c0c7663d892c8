/*
 * Turns the file a user picked into a disc path, then gives that path a drive letter by appending
 * a "letter=path" item to the drives variable, which DriveTable reads back.
 */
#include "platform/DiscImageDrives.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "platform/AsciiText.h"
#include "platform/DriveTable.h"

namespace platform {
namespace {

constexpr char kDrivesVariable[] = "ZELVANE_DVD_DRIVES";

}  // namespace

std::string DiscPathOfChoice(std::string_view chosenFile) {
    const std::filesystem::path file(chosenFile);
    // For "/media/Film/VIDEO_TS/video_ts.ifo" both names match in lower case, and the result is
    // "/media/Film".
    const bool ifoOfVideoTs = AsciiLower(file.filename().string()) == "video_ts.ifo" &&
                              AsciiLower(file.parent_path().filename().string()) == "video_ts";
    return ifoOfVideoTs ? file.parent_path().parent_path().string() : std::string(chosenFile);
}

std::optional<char> RegisterDiscDrive(const std::string& discPath) {
    // Items in the variable are separated by ';', so a path holding one would be read as two
    // items.
    if (discPath.empty() || discPath.find(';') != std::string::npos) return std::nullopt;
    const std::vector<DiscDrive> table = DriveTable();
    const auto known = std::ranges::find(table, discPath, &DiscDrive::path);
    if (known != table.end()) return known->letter;

    // Letters already held by an optical drive or an earlier item are passed over. The first free
    // letter from Z down is written and returned.
    for (char letter = 'Z'; letter >= 'A'; --letter) {
        if (std::ranges::find(table, letter, &DiscDrive::letter) != table.end()) continue;
        const char* current = std::getenv(kDrivesVariable);
        std::string drives = current ? current : "";
        if (!drives.empty() && drives.back() != ';') drives += ';';
        drives += std::string{letter, '='} + discPath;
        ::setenv(kDrivesVariable, drives.c_str(), 1);
        return letter;
    }
    return std::nullopt;
}

}  // namespace platform
