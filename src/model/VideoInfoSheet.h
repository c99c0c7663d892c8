// The lines of the video information sheet of one Job, with the band of the
// sheet each is drawn in.
#pragma once

#include <string>
#include <vector>

#include "model/Job.h"

namespace model {

struct SheetLine {
    std::string text;
    int top;      // pixels from the top of the sheet
    int bottom;
};

// Source and destination names, formats and paths, the duration, and the
// clip lines when the Job converts a clip only.
std::vector<SheetLine> VideoInfoLines(const Job& job);

}  // namespace model
