// The engine command line that plays a Job into the player window: the
// source, the span, the sound filters, the picture fitted to the window and
// the playback options. A pure function of its inputs.
#pragma once

#include <string>
#include <string_view>

#include "model/Job.h"

namespace engine {

// The colour the player window shows and the engine keys its picture to.
inline constexpr unsigned kColourKey = 0x000102;

struct PlayerWindowFacts {
    unsigned long id = 0;   // the window the engine draws into (an X11 window id)
    int width = 0;          // client area in pixels
    int height = 0;
};

struct PlaySpan {
    double start = 0.0;   // seconds from the start of the source
    double end = 0.0;
};

// A file path in quotes, a DVD title of the drive named by the last letter
// of sourcePath with its chapters, audio and subtitle, or the video CD.
std::string PreviewSourceClause(const model::Job& job);

// The channel filter and the volume filter, each only when set.
std::string PreviewAudioFilters(const model::Job& job);

// Scales the source into a window of width x height, keeping its aspect,
// and pads it to fill the window.
std::string PictureFit(const model::Job& job, int width, int height);

std::string BuildPreviewCommand(const model::Job& job, const PlayerWindowFacts& window, PlaySpan span,
                                std::string_view enginePath, std::string_view exchangeFolder);

}  // namespace engine
