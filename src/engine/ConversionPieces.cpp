/*
 * Works out the pieces a Job converts in: whether it is MP3 or split, and each piece's -ss/-endpos
 * window together with its output path. Whole Jobs keep their output path, while split pieces
 * write to numbered "_clip_" files beside it.
 */
#include "engine/ConversionPieces.h"

#include "engine/TextFormat.h"
#include "model/FileExtensions.h"
#include "model/OutputNames.h"
#include "model/TimeText.h"
#include "platform/AsciiText.h"
#include "platform/Numbers.h"

namespace engine {
namespace {

constexpr char kClipWindow[] = " -ss %s -endpos %s ";
constexpr char kFirstWholePieceWindow[] = " -ss 0 -endpos %s ";
constexpr char kPieceOutput[] = "%s_clip_%s.%s";

// For example, output "movie.mp4" with number 2 and format "mp4" gives "movie_clip_2.mp4",
// provided StripExtension drops ".mp4".
std::string PieceOutputPath(const model::Job& job, int number) {
    return FillPlaceholders(kPieceOutput, {model::StripExtension(job.outputPath),
                                           std::to_string(number), job.outputFormat});
}

}  // namespace

bool IsMp3Job(const model::Job& job) { return platform::AsciiLower(job.outputFormat) == "mp3"; }

bool IsSplitJob(const model::Job& job) {
    // An MP3 Job is never split, whatever its split setting says.
    return !IsMp3Job(job) && platform::AsciiLower(job.split) != "not split";
}

std::string SplitValue(std::string_view split) { return ArgumentText(platform::AsciiLower(split)); }

ConversionPiece WholeJobPiece(const model::Job& job) {
    // Without a clip the window is empty and the output is WrittenOutputPath. With a clip, -endpos
    // gets the length rather than the end: a start of 10 and an end of 25 give -ss 10 and -endpos
    // 15, as formatted by FormatFixed.
    if (job.clipVideo == 0) return {"", model::WrittenOutputPath(job)};
    return {FillPlaceholders(kClipWindow, {platform::FormatFixed(job.clipStart),
                                           platform::FormatFixed(job.clipEnd - job.clipStart)}),
            job.outputPath};
}

ConversionPiece SplitPiece(const model::Job& job, int number, double start) {
    const std::string length = SplitValue(job.split);
    // Only the first piece of an unclipped Job starts at a literal 0; every other piece starts at
    // `start`, and each runs for the split length.
    std::string window = number == 1 && job.clipVideo == 0
                             ? FillPlaceholders(kFirstWholePieceWindow, {length})
                             : FillPlaceholders(kClipWindow, {platform::FormatFixed(start), length});
    return {std::move(window), PieceOutputPath(job, number)};
}

ConversionPiece LastClipPiece(const model::Job& job, int number, double start) {
    // The last piece of a clip runs from `start` up to clipEnd instead of for a full split length.
    return {FillPlaceholders(kClipWindow, {platform::FormatFixed(start),
                                           platform::FormatFixed(job.clipEnd - start)}),
            PieceOutputPath(job, number)};
}

}  // namespace engine
