// Which span of a Job's source one engine run encodes and where it writes:
// the whole Job in one run, or a split MP4 Job piece by piece.
#pragma once

#include <string>
#include <string_view>

#include "model/Job.h"

namespace engine {

struct ConversionPiece {
    std::string window;       // " -ss ... -endpos ... ", or empty for the whole source
    std::string outputPath;
};

// outputFormat, lower-cased, is "mp3"; every other format makes MP4 commands.
bool IsMp3Job(const model::Job& job);

// An MP4 Job whose split, lower-cased, is not "not split". MP3 Jobs are never
// split.
bool IsSplitJob(const model::Job& job);

// The split text as the engine reads it: lower-cased, blanks removed
// ("650 MB" -> "650mb", "00:10:00" unchanged).
std::string SplitValue(std::string_view split);

// The one run of a Job that is not split: the whole source into
// base.format, or the clip into outputPath as stored.
ConversionPiece WholeJobPiece(const model::Job& job);

// Piece `number` (1-based) of a split Job: it starts at `start` seconds of
// the source (where the piece before it ended; piece 1 of a Job that is not
// a clip starts at 0 whatever is given) and runs for the split value.
ConversionPiece SplitPiece(const model::Job& job, int number, double start);

// The last piece of a split clip: from `start` up to the clip end.
ConversionPiece LastClipPiece(const model::Job& job, int number, double start);

}  // namespace engine
