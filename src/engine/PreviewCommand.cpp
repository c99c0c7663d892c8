/*
 * Builds the engine's preview command line by joining fragments: the engine path, a source clause
 * chosen by the Job's source kind, the span as a start and a length, the optional sound filters, a
 * scale-and-pad video filter fitted to the window, and the playback options that name the window
 * and the quoted exchange folder. Each fragment is a format string whose %s placeholders
 * FillPlaceholders fills in order. The fragments carry their own leading and trailing blanks, so
 * they join with no separator added.
 */
#include "engine/PreviewCommand.h"

#include <optional>

#include "engine/ChannelFilters.h"
#include "engine/TextFormat.h"
#include "platform/AsciiText.h"
#include "platform/CommandLine.h"
#include "platform/Numbers.h"

namespace engine {
namespace {

using model::Job;

// The values of Job::isDvd; any other value gives an empty source clause.
enum SourceKind : std::int32_t { kFileSource = 0, kDvdSource = 1, kVideoCdSource = 2 };

constexpr char kFile[] = " %s ";
// Two blanks after -dvd-device.
constexpr char kDvdTitle[] = " -dvd-device  %s dvd://%s -chapter %s-%s ";
constexpr char kDvdAudio[] = " -aid %s ";
constexpr char kDvdSubtitle[] = " -sid %s ";
// Video CDs come only from project files; their drive is fixed.
constexpr char kVideoCd[] = " vcd://2 -cdrom-device l:\\ ";

// -endpos receives a length here, not an end time: BuildPreviewCommand passes end minus start.
constexpr char kSpan[] = " -ss %s -endpos %s ";

constexpr char kChannelFilter[] = " -af %s";
// With a channel filter the volume joins that -af list after a comma; without one it opens its own
// -af option.
constexpr char kVolumeAfterChannel[] = ",";
constexpr char kVolumeAlone[] = "  -af  ";
constexpr char kNormalizeFilter[] = "volnorm";
constexpr char kVolumeFilter[] = "volume=%sdb:sc";

constexpr char kFitHeight[] = " -vf scale=-2:%s,harddup,expand=%s:%s:-1:-1:1 ";
constexpr char kFitWidth[] = " -vf scale=%s:-2,harddup,expand=%s:%s:-1:-1:1 ";

constexpr char kPlaybackOptions[] =
    " -framedrop  -autosync 0 -mc 0 -slave -wid %s -colorkey 0x000102 -keepaspect -priority abovenormal "
    "-ao dsound -vo directx  -currentfolder %s ";

std::string Number(long long value) { return std::to_string(value); }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// "E:\" for a Job named after drive E. A DVD Job read from a damaged project
// may end in any character: such a root is quoted, so it stays one argument
// and the engine only fails to find the drive.
std::string DriveRootArgument(const std::string& sourcePath) {
    const std::string root = (sourcePath.empty() ? std::string() : std::string(1, sourcePath.back())) + ":\\";
    return !sourcePath.empty() && IsAsciiLetter(sourcePath.back()) ? root : platform::QuoteArgument(root);
}

std::string DvdClause(const Job& job) {
    std::string clause = FillPlaceholders(kDvdTitle, {DriveRootArgument(job.sourcePath), Number(job.dvdTitle),
                                                      Number(job.dvdChapterFrom), Number(job.dvdChapterTo)});
    // -1 leaves the audio or subtitle option out of the clause.
    if (job.dvdAudioId != -1) clause += FillPlaceholders(kDvdAudio, {Number(job.dvdAudioId)});
    if (job.dvdSubtitleId != -1) clause += FillPlaceholders(kDvdSubtitle, {Number(job.dvdSubtitleId)});
    return clause;
}

}  // namespace

std::string PreviewSourceClause(const Job& job) {
    switch (job.isDvd) {
    case kFileSource: return FillPlaceholders(kFile, {platform::QuoteArgument(job.sourcePath)});
    case kDvdSource: return DvdClause(job);
    case kVideoCdSource: return kVideoCd;
    default: return {};
    }
}

// Example: channel "default" and volume "normalize" give "  -af  volnorm"; with both left at
// "default" the result is empty.
std::string PreviewAudioFilters(const Job& job) {
    const bool channelSet = platform::AsciiLower(job.audioChannel) != "default";
    std::string filters;
    if (channelSet) {
        filters = FillPlaceholders(kChannelFilter, {ChannelFilterOf(job.audioChannel).value_or("")});
    }
    if (job.audioVolume != "default") {
        filters += channelSet ? kVolumeAfterChannel : kVolumeAlone;
        // "normalize" selects volnorm; any other value goes through ArgumentText into
        // volume=...db:sc.
        filters += job.audioVolume == "normalize" ? std::string(kNormalizeFilter)
                                                  : FillPlaceholders(kVolumeFilter, {ArgumentText(job.audioVolume)});
    }
    return filters;
}

// Example: an 800x450 window and a 640x480 source give 800/450 ≈ 1.78 > 640/480 ≈ 1.33, so the
// height fits: scale=-2:450, then expand to 800x450.
std::string PictureFit(const Job& job, int width, int height) {
    // A window without height, or a source without a known size, is fitted
    // by its width.
    const bool windowWider = height > 0 && job.videoHeight > 0 &&
                             static_cast<double>(width) / height >
                                 static_cast<double>(job.videoWidth) / job.videoHeight;
    const std::string w = Number(width);
    const std::string h = Number(height);
    // A wider window is fitted by height with the width following the aspect, any other by width;
    // in both cases expand pads the picture out to the full window size.
    return windowWider ? FillPlaceholders(kFitHeight, {h, w, h}) : FillPlaceholders(kFitWidth, {w, w, h});
}

std::string BuildPreviewCommand(const Job& job, const PlayerWindowFacts& window, PlaySpan span,
                                std::string_view enginePath, std::string_view exchangeFolder) {
    // A span of 10 to 25 s gives -ss 10 and -endpos 15, as FormatFixed prints them.
    return std::string(enginePath) + PreviewSourceClause(job) +
           FillPlaceholders(kSpan, {platform::FormatFixed(span.start), platform::FormatFixed(span.end - span.start)}) +
           PreviewAudioFilters(job) + PictureFit(job, window.width, window.height) +
           FillPlaceholders(kPlaybackOptions,
                            {std::to_string(window.id), platform::QuoteArgument(exchangeFolder)});
}

}  // namespace engine
