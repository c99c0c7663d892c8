/*
 * Builds the letter-to-path table of disc drives. The optical block devices, sorted by number,
 * take letters from D up. Each item of the drives variable then adds a drive or replaces the one
 * with its letter, and the table ends sorted by letter. ResolveDrive looks an "X:" text up in such
 * a table.
 */
#include "platform/DriveTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {
namespace {

constexpr char kFirstOpticalLetter = 'D';

// The number N of an "srN" entry.
std::optional<int> OpticalIndex(const std::string& name) {
    // "sr10" gives 10. "sr" gives none, and so does "sr1a", because the number must reach the end
    // of the name.
    if (name.size() < 3 || name.compare(0, 2, "sr") != 0) return std::nullopt;
    int index = 0;
    auto [end, error] = std::from_chars(name.data() + 2, name.data() + name.size(), index);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return index;
}

void Put(std::vector<DiscDrive>& table, DiscDrive drive) {
    auto same = std::ranges::find(table, drive.letter, &DiscDrive::letter);
    if (same != table.end()) *same = std::move(drive);
    else table.push_back(std::move(drive));
}

// "E=/path;F=/other": items without a letter, '=' or path are passed over.
void AddConfiguredDrives(std::vector<DiscDrive>& table, std::string_view text) {
    while (!text.empty()) {
        auto semicolon = text.find(';');
        std::string_view item = text.substr(0, semicolon);
        text = semicolon == std::string_view::npos ? std::string_view{} : text.substr(semicolon + 1);
        // "e=/x" becomes drive E with path "/x", and "E=" alone is skipped as too short. A later
        // item with the same letter replaces the earlier one through Put.
        if (item.size() < 3 || item[1] != '=' || !std::isalpha(static_cast<unsigned char>(item[0]))) continue;
        Put(table, {static_cast<char>(std::toupper(static_cast<unsigned char>(item[0]))), std::string(item.substr(2))});
    }
}

}  // namespace

std::vector<DiscDrive> ReadDriveTable(const std::string& sysBlock, const char* dvdDrivesVariable) {
    std::vector<int> optical;
    std::error_code error;
    // With the error_code form, a missing folder yields no optical drives instead of an exception.
    for (const auto& item : std::filesystem::directory_iterator(sysBlock, error))
        if (auto index = OpticalIndex(item.path().filename().string())) optical.push_back(*index);
    // The numbers are sorted as numbers, so sr2 takes a letter before sr10 whatever order the
    // folder lists them in.
    std::ranges::sort(optical);

    std::vector<DiscDrive> table;
    char letter = kFirstOpticalLetter;
    for (int index : optical) {
        // The letters D to Z leave room for 23 optical drives, and any more are left out.
        if (letter > 'Z') break;
        table.push_back({letter++, "/dev/sr" + std::to_string(index)});
    }
    if (dvdDrivesVariable) AddConfiguredDrives(table, dvdDrivesVariable);
    std::ranges::sort(table, {}, &DiscDrive::letter);
    return table;
}

std::vector<DiscDrive> DriveTable() {
    return ReadDriveTable("/sys/block", std::getenv("ZELVANE_DVD_DRIVES"));
}

std::optional<std::string> ResolveDrive(std::string_view text, const std::vector<DiscDrive>& table) {
    // "E:", "e:\" and "E:/" all name drive E. "E:\films" is longer and is returned unchanged as a
    // path.
    const bool driveText = (text.size() == 2 || (text.size() == 3 && (text[2] == '\\' || text[2] == '/'))) &&
                           text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0]));
    if (!driveText) return std::string(text);
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    auto drive = std::ranges::find(table, letter, &DiscDrive::letter);
    if (drive == table.end()) return std::nullopt;
    return drive->path;
}

}  // namespace platform
