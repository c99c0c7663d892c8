// The tracks of a raw CD image as its .cue sheet lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kestrava::vcd {

struct CueTrack {
    int number;
    std::string file;          // the image file, resolved beside the sheet
    std::uint32_t firstSector; // INDEX 01, in sectors of the file
};

// None when the sheet cannot be read.
std::optional<std::vector<CueTrack>> ReadCueSheet(const std::string& path);

}  // namespace kestrava::vcd
