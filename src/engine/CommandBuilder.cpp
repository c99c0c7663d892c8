/*
 * Builds an engine command line from fixed option templates whose %s slots are filled from a Job's
 * fields. BuildConversionCommand joins, in order, the engine path, SourceClause (a file, or a DVD
 * drive with its title, chapters and track ids), FormatClause, the piece's window, the output
 * clause and the exchange-folder clause. FormatClause picks MP3 or MP4. The MP4 path adds the
 * audio chain or -nosound, then either an audio-only tail or the scale filter, the frame rate and
 * a codec clause chosen by codec, audio and preset.
 */
#include "engine/CommandBuilder.h"

#include <array>

#include "engine/TextFormat.h"
#include "model/Presets.h"
#include "platform/AsciiText.h"
#include "platform/CommandLine.h"
#include "platform/Numbers.h"
#include "platform/Paths.h"

namespace engine {
namespace {

using model::Job;

constexpr char kDvdPrefix[] = "dvd_drive_";
// A DVD source is the prefix followed by exactly one drive character, which makes it one longer
// than the prefix's ten characters.
constexpr std::size_t kDvdSourceLength = 11;
// Four placeholders, in order: title, drive, first chapter and last chapter.
constexpr char kDvdSource[] = " dvd://%s -dvd-device %s -chapter %s-%s ";
constexpr char kDvdAudio[] = " -aid %s ";
constexpr char kDvdSubtitle[] = " -sid %s ";
constexpr char kFileSource[] = " %s ";

struct ChannelFilter {
    const char* channel;   // lower case
    const char* filter;
};

constexpr ChannelFilter kChannelFilters[] = {
    {"left stereo", "channels=2:2:0:0:0:1"}, {"right stereo", "channels=2:2:1:0:1:1"},
    {"left mono", "channels=1:1:0:0"},       {"right mono", "channels=1:1:1:0"},
    {"mixed mono", "pan=1:0.5:0.5"},
};

constexpr char kAudioFilters[] = " -af ";
constexpr char kVolumeFilter[] = "volume=%sdb:sc";
constexpr char kNormalizeFilter[] = "volnorm";
constexpr char kSampleRate[] = " -srate %s ";

constexpr char kMp3Encoder[] = "  -ovc frameno -oac mp3lame -lameopts ";
constexpr char kMp3Options[] = " cbr:br=%s:mode=0 -of rawaudio ";
constexpr char kNoSound[] = " -nosound ";

constexpr char kFitHeight[] = " -vf scale=-2:%s,harddup,expand=%s:%s:-1:-1:1 ";
constexpr char kFitWidth[] = " -vf scale=%s:-2,harddup,expand=%s:%s:-1:-1:1 ";
constexpr char kFitInto[] = " -vf scale=%s:%s:fit,harddup ";
constexpr char kFrameRate[] = " -ofps %s";

// There is one row for each combination of H.264 or not and audio or not, and CodecClause takes
// the row that matches both flags.
struct CodecOptions {
    bool h264;
    bool audio;
    const char* format;
    // These are member pointers into Job, read with job.*; CodecClause stops at the first null
    // one.
    std::array<std::string Job::*, 5> values;   // in placeholder order; unused ones null
};

// The table has exactly one row for each of the four flag combinations. The H.264 rows take the
// quantizer bounds first, then the video bitrate twice, once for vrc_maxrate and once for
// vbitrate.
constexpr CodecOptions kCodecOptions[] = {
    {true, true,
     " -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=%s:vqmax=%s:vrc_maxrate=%s:"
     "vratetol=10:bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:acodec=aac:vbitrate=%s:"
     "abitrate=%s:v4mv:qpel:trell=lambda:mbd=1:vme=1  -of lavf -lavfopts format=mp4:"
     "i_certify_that_my_video_stream_does_not_use_b_frames ",
     {&Job::quantizerMin, &Job::quantizerMax, &Job::videoBitrate, &Job::videoBitrate,
      &Job::audioBitrate}},
    {false, true,
     " -oac lavc -ovc lavc -lavcopts acodec=aac:abitrate=%s:vcodec=mpeg4:vbitrate=%s:mbd=2:"
     "cmp=2:subcmp=2:trell=yes:v4mv=yes:aic=2:vglobal=1:aglobal=1 -ffourcc mp4v -of lavf "
     "-lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames",
     {&Job::audioBitrate, &Job::videoBitrate}},
    {true, false,
     " -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=%s:vqmax=%s:vrc_maxrate=%s:"
     "vratetol=10:bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:vbitrate=%s:v4mv:qpel:"
     "trell=lambda:mbd=1:vme=1 -of lavf -lavfopts format=mp4:"
     "i_certify_that_my_video_stream_does_not_use_b_frames ",
     {&Job::quantizerMin, &Job::quantizerMax, &Job::videoBitrate, &Job::videoBitrate}},
    {false, false,
     " -ovc lavc -lavcopts vcodec=mpeg4:vbitrate=%s:mbd=2:cmp=2:subcmp=2:trell=yes:v4mv=yes:"
     "aic=2:vglobal=1:aglobal=1 -ffourcc mp4v -of lavf -lavfopts format=mp4:"
     "i_certify_that_my_video_stream_does_not_use_b_frames",
     {&Job::videoBitrate}},
};

// The High-profile presets: no B-frames either (the container is told so),
// CABAC, and the key frames every ten seconds or so that phones seek by.
constexpr char kHighProfileVideo[] =
    " -oac lavc -ovc lavc -lavcopts profile=high:level=%s:keyint=250:vqmin=%s:vqmax=%s:vrc_maxrate=%s:"
    "vratetol=10:bit_exact:aglobal=1:vglobal=1:vcodec=h264:vbitrate=%s:trell=1";
constexpr char kHighProfileAudio[] = ":acodec=aac:abitrate=%s";
constexpr char kHighProfileContainer[] =
    " -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames ";

constexpr char kAudioOnlyMp4[] =
    " -oac lavc -lavcopts acodec=aac:abitrate=%s -ffourcc mp4v -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames";
// The audio-only MP4 keeps its container: no "-of rawaudio" after the video
// switch-off.
constexpr char kNoVideoKeepContainer[] = " -ovc frameno ";
constexpr char kNoVideoNoAudio[] = " XXX  -ovc frameno -of rawaudio ";

constexpr char kOutputClause[] = " -o %s";
constexpr char kFolderClause[] = " -currentfolder %s ";
constexpr char kThreadsClause[] = "-threads %s ";

std::string Number(int value) { return std::to_string(value); }

// Values past the first null member pointer stay empty strings, so the same five-value fill also
// serves rows with fewer placeholders. The empty return after the loop is not reached, since the
// table covers every flag pair.
std::string CodecClause(const Job& job, bool audio) {
    const bool h264 = job.videoCodec == "h264";
    for (const CodecOptions& row : kCodecOptions) {
        if (row.h264 != h264 || row.audio != audio) continue;
        std::array<std::string, 5> values;
        for (std::size_t i = 0; i < values.size() && row.values[i]; ++i) {
            values[i] = ArgumentText(job.*row.values[i]);
        }
        return FillPlaceholders(row.format, {values[0], values[1], values[2], values[3], values[4]});
    }
    return {};
}

// The same rate text fills both vrc_maxrate and vbitrate. The audio part starts with ":" and goes
// between the video options and the container, so it extends the one -lavcopts list.
std::string HighProfileCodecClause(const Job& job, const model::Preset& preset, bool audio) {
    const std::string rate = ArgumentText(job.videoBitrate);
    std::string clause = FillPlaceholders(kHighProfileVideo, {preset.highProfileLevel, ArgumentText(job.quantizerMin),
                                                              ArgumentText(job.quantizerMax), rate, rate});
    if (audio) clause += FillPlaceholders(kHighProfileAudio, {ArgumentText(job.audioBitrate)});
    return clause + kHighProfileContainer;
}

// KeepShape presets scale to fit inside the target with no padding. Otherwise the source is scaled
// to the target's height when the target is wider in shape, or else to its width, and expand pads
// it to the full target size. For example, a 640x480 target (1.33) with a 1920x1080 source (1.78)
// gives targetWider false, so scale=640:-2 and then expand=640:480. A source height of 0 or less
// also takes the width branch.
std::string ScaleFilter(const Job& job, const model::Preset* preset) {
    const VideoSize target = ParseVideoSize(job.videoSize);
    if (preset && preset->fit == model::PictureFit::KeepShape)
        return FillPlaceholders(kFitInto, {Number(target.width), Number(target.height)});
    // target.height cannot be zero here, because ParseVideoSize returns only positive sizes.
    const bool targetWider =
        job.videoHeight > 0 && static_cast<double>(target.width) / target.height >
                                   static_cast<double>(job.videoWidth) / job.videoHeight;
    const std::string w = Number(target.width);
    const std::string h = Number(target.height);
    return targetWider ? FillPlaceholders(kFitHeight, {h, w, h})
                       : FillPlaceholders(kFitWidth, {w, w, h});
}

// Audio is on only when audioDisabled is exactly "no", and the same holds for video with
// videoDisabled; any other text switches it off.
std::string Mp4FormatClause(const Job& job) {
    const bool audio = job.audioDisabled == "no";
    std::string clause = audio ? AudioFilterChain(job) : kNoSound;
    // Without video there is no scale, rate or codec clause: with audio, the AAC audio-only tail
    // follows; without audio, the fixed no-video text does.
    if (job.videoDisabled != "no") {
        clause += audio ? FillPlaceholders(kAudioOnlyMp4, {ArgumentText(job.audioBitrate)}) +
                              kNoVideoKeepContainer
                        : kNoVideoNoAudio;
        return clause;
    }
    // preset may be null, and both ScaleFilter and the high-profile check test for that.
    const model::Preset* preset = model::PresetOf(job.profileIndex);
    clause += ScaleFilter(job, preset);
    // An empty rate keeps the source's, as "default" does: "-ofps" without
    // its value would take the next option as its value.
    const std::string frameRate = ArgumentText(job.videoFrameRate);
    if (job.videoFrameRate != "default" && !frameRate.empty()) {
        clause += FillPlaceholders(kFrameRate, {frameRate});
    }
    // A preset with a high-profile level replaces the table's codec options with the High-profile
    // ones.
    if (preset && preset->highProfileLevel) return clause + HighProfileCodecClause(job, *preset, audio);
    return clause + CodecClause(job, audio);
}

}  // namespace

VideoSize ParseVideoSize(std::string_view text) {
    constexpr VideoSize kFallback{320, 240};
    // ParseLeadingInt passes over the blanks around each number.
    const std::string size = platform::AsciiLower(text);
    // The first "x" wins, and ":" is looked for only when there is no "x". For example, " 640 x
    // 480 " splits at index 5 into " 640 " and " 480 ".
    std::size_t separator = size.find('x');
    if (separator == std::string::npos) separator = size.find(':');
    if (separator == std::string::npos) return kFallback;
    const VideoSize parsed{platform::ParseLeadingInt(std::string_view(size).substr(0, separator)),
                           platform::ParseLeadingInt(std::string_view(size).substr(separator + 1))};
    // A number of zero or less also falls back to 320 by 240.
    return parsed.width > 0 && parsed.height > 0 ? parsed : kFallback;
}

std::string SourceClause(const Job& job) {
    const std::string lower = platform::AsciiLower(job.sourcePath);
    // Anything other than exactly "dvd_drive_" plus one character, in any case, is a file path,
    // quoted whole as given.
    if (lower.size() != kDvdSourceLength || !lower.starts_with(kDvdPrefix)) {
        return FillPlaceholders(kFileSource, {platform::QuoteArgument(job.sourcePath)});
    }
    // The drive is the lower-cased last character followed by a colon, so "DVD_DRIVE_E" gives the
    // quoted argument for "e:".
    const std::string drive = platform::QuoteArgument(std::string{lower.back(), ':'});
    std::string clause = FillPlaceholders(kDvdSource, {Number(job.dvdTitle), drive,
                                                       Number(job.dvdChapterFrom), Number(job.dvdChapterTo)});
    // A negative audio or subtitle id leaves that option out.
    if (job.dvdAudioId >= 0) clause += FillPlaceholders(kDvdAudio, {Number(job.dvdAudioId)});
    if (job.dvdSubtitleId >= 0) clause += FillPlaceholders(kDvdSubtitle, {Number(job.dvdSubtitleId)});
    return clause;
}

// Builds the -af list from at most one channel filter and one volume filter, joined by a comma,
// and always appends the sample-rate option. For example, channel "Left Mono" with a volume value
// gives " -af channels=1:1:0:0,volume=...db:sc" followed by the -srate clause.
std::string AudioFilterChain(const Job& job) {
    std::string filters;
    if (job.audioChannel != "default") {
        const std::string channel = platform::AsciiLower(job.audioChannel);
        // A channel name that is not in the table adds no channel filter.
        for (const ChannelFilter& f : kChannelFilters) {
            if (channel == f.channel) filters = f.filter;
        }
    }
    if (job.audioVolume != "default") {
        if (!filters.empty()) filters += ",";
        // "normalize" chooses volnorm, and any other non-default value fills the decibel slot of
        // the volume filter.
        filters += job.audioVolume == "normalize"
                       ? std::string(kNormalizeFilter)
                       : FillPlaceholders(kVolumeFilter, {ArgumentText(job.audioVolume)});
    }
    // An -af with no filter after it would take the next option as its value.
    const std::string chain = filters.empty() ? " " : kAudioFilters + filters;
    return chain + FillPlaceholders(kSampleRate, {ArgumentText(job.audioSample)});
}

// MP3 output never gets video options: disabled audio leaves just -nosound, and otherwise the
// filter chain, the LAME encoder and its constant-bitrate options follow.
std::string FormatClause(const Job& job) {
    if (!IsMp3Job(job)) return Mp4FormatClause(job);
    if (job.audioDisabled != "no") return kNoSound;
    return AudioFilterChain(job) + kMp3Encoder +
           FillPlaceholders(kMp3Options, {ArgumentText(job.audioBitrate)});
}

std::string BuildConversionCommand(const Job& job, const ConversionPiece& piece, const std::string& exchangeFolder,
                                   std::optional<int> threads) {
    // The thread limit is appended at the very end, after the exchange-folder clause.
    std::string command = BuildConversionCommand(job, piece, platform::EnginePath(), exchangeFolder);
    if (threads) command += FillPlaceholders(kThreadsClause, {std::to_string(*threads)});
    return command;
}

std::string BuildConversionCommand(const Job& job, const ConversionPiece& piece,
                                   std::string_view enginePath, std::string_view exchangeFolder) {
    // The engine path goes first, unquoted and as given, while the output path and the exchange
    // folder are quoted.
    return std::string(enginePath) + SourceClause(job) + FormatClause(job) + piece.window +
           FillPlaceholders(kOutputClause, {platform::QuoteArgument(piece.outputPath)}) +
           FillPlaceholders(kFolderClause, {platform::QuoteArgument(exchangeFolder)});
}

}  // namespace engine
