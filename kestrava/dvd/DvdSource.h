// dvd://N with -dvd-device D [-chapter A-B] [-aid ID] [-sid N]: title N of
// the disc D as a Source. Only the chosen chapters' blocks are read.
#pragma once

#include "Source.h"

#include <memory>

namespace kestrava::dvd {

// Throws EngineError with one clear line when the disc, title or chapters
// cannot be read (an encrypted disc included).
std::unique_ptr<Source> OpenDvdSource(const SourceSelection& selection);

}  // namespace kestrava::dvd
