// The engine command line that converts one piece of a Job: the engine, the
// source, the audio and video options, the piece's window and output file,
// and the exchange folder. A pure function of its inputs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/ConversionPieces.h"
#include "model/Job.h"

namespace engine {

struct VideoSize {
    int width;
    int height;
};

// "640x480", "640X480", "640:480", " 640 x 480 " -> 640 by 480. Without an
// "x" or ":", and when either number is not positive, 320 by 240.
VideoSize ParseVideoSize(std::string_view text);

std::string SourceClause(const model::Job& job);
std::string AudioFilterChain(const model::Job& job);
std::string FormatClause(const model::Job& job);

// With the running program's EnginePath() and `exchangeFolder`, the
// exchange folder of the conversion slot the Job converts in. `threads`,
// when given, is how many processors the engine may keep busy while other
// engines share them (-threads N); without it the engine takes them all.
std::string BuildConversionCommand(const model::Job& job, const ConversionPiece& piece,
                                   const std::string& exchangeFolder, std::optional<int> threads);

std::string BuildConversionCommand(const model::Job& job, const ConversionPiece& piece,
                                   std::string_view enginePath, std::string_view exchangeFolder);

}  // namespace engine
