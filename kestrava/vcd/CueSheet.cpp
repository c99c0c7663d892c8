/*
 * Reads a .cue sheet of at most 64 KiB line by line and turns each INDEX 01 into a CueTrack,
 * pairing it with the latest FILE line, resolved against the sheet's folder, and the latest TRACK
 * number. An INDEX 01 that comes before any FILE, has no positive track number or has a time that
 * does not parse is skipped. Only a sheet that cannot be read gives none.
 */
#include "CueSheet.h"

#include <filesystem>
#include <sstream>

#include "FileAccess.h"
#include "platform/Numbers.h"

namespace kestrava::vcd {
namespace {

constexpr int kFramesPerSecond = 75;
// Far more than the 99 tracks a CD holds take.
constexpr std::size_t kLargestSheet = 64 * 1024;

// "mm:ss:ff" -> sectors
bool ParseMsf(const std::string& text, std::uint32_t& sectors) {
    unsigned minutes = 0, seconds = 0, frames = 0;
    char c1 = 0, c2 = 0;
    std::istringstream in(text);
    if (!(in >> minutes >> c1 >> seconds >> c2 >> frames) || c1 != ':' || c2 != ':') return false;
    // Example: "01:02:03" gives (1*60+2)*75+3 = 4653 sectors, because a CD second holds 75 frames
    // of one sector each.
    sectors = (minutes * 60 + seconds) * kFramesPerSecond + frames;
    return true;
}

// FILE "name with spaces.bin" BINARY -> the name
std::string FileName(const std::string& rest) {
    auto open = rest.find('"');
    // An unquoted name ends at the first space, so "a.bin BINARY" gives "a.bin".
    if (open == std::string::npos) return rest.substr(0, rest.find(' '));
    return rest.substr(open + 1, rest.find('"', open + 1) - open - 1);
}

}  // namespace

std::optional<std::vector<CueTrack>> ReadCueSheet(const std::string& path) {
    const std::optional<std::string> text = ReadRegularFile(path, kLargestSheet);
    if (!text) return std::nullopt;
    std::istringstream sheet(*text);
    auto folder = std::filesystem::path(path).parent_path();
    std::vector<CueTrack> tracks;
    std::string file, line;
    int number = 0;
    while (std::getline(sheet, line)) {
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        std::string rest;
        std::getline(words >> std::ws, rest);
        if (keyword == "FILE") {
            file = (folder / FileName(rest)).string();
        } else if (keyword == "TRACK") {
            number = platform::ParseLeadingInt(rest);
        } else if (keyword == "INDEX" && rest.rfind("01 ", 0) == 0) {
            std::uint32_t sector = 0;
            if (number > 0 && !file.empty() && ParseMsf(rest.substr(3), sector))
                tracks.push_back({number, file, sector});
        }
    }
    // An empty vector, not none, when the sheet lists no usable track.
    return tracks;
}

}  // namespace kestrava::vcd
