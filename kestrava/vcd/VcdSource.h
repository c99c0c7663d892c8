// vcd://T with -cdrom-device D: track T of a video CD as a Source.
#pragma once

#include "Source.h"

#include <memory>

namespace kestrava::vcd {

// Throws EngineError with one clear line when the track cannot be read.
std::unique_ptr<Source> OpenVcdSource(const SourceSelection& selection);

}  // namespace kestrava::vcd
