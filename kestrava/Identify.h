// Identify mode: the media information record and the ID_ lines.
#pragma once

#include "ExchangeFiles.h"
#include "Source.h"

namespace kestrava {

// Writes videoinfo.dat (the whole record, through a rename) and prints
// ID_LENGTH=, ID_VIDEO_WIDTH= and ID_VIDEO_HEIGHT= on standard output.
void Identify(const Source& source, const ExchangeFiles& files);

}  // namespace kestrava
