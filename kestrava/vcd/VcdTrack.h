// Track T of a video CD: the MPEG data of its mode 2 form 2 sectors, read
// from a CD device or a raw (2352-byte sector) image named by its .cue sheet.
#pragma once

#include "disc/ByteSource.h"

#include <memory>
#include <string>

namespace kestrava::vcd {

// `device` is a CD device or a .cue sheet (a .bin image with a .cue sheet of
// the same name beside it also works). Throws EngineError with a clear line
// when the track cannot be read.
std::unique_ptr<disc::ByteSource> OpenVcdTrack(const std::string& device, int track);

}  // namespace kestrava::vcd
