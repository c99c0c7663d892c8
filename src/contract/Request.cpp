/*
 * Turns the parsed command line into a checked Request. BuildRequest fills the request in a fixed
 * order: mode, source, span, video filters and frame rate, audio settings, then the encoding in
 * convert mode. Once both the -vf chain and the video codec are known, the picture size is checked
 * against that codec's limits. Every check fails through Fail or Unusable, which throw
 * EngineError, so the first unusable value ends the build. RequestRefusal runs the same parse and
 * build and turns any exception it catches into its message.
 */
#include "contract/Request.h"

#include <algorithm>
#include <cstdlib>
#include <exception>

#include "contract/CodecSettings.h"
#include "contract/EngineError.h"
#include "platform/Numbers.h"

namespace kestrava {
namespace {

// Kilobits per second used when the codec settings name no bit rate.
constexpr int kDefaultAudioKbits = 128;
constexpr double kShortestLength = 1e-6;

// The message quotes the value as given, for example: unusable value "abc" for -aid.
[[noreturn]] void Unusable(const char* option, const std::string& value) {
    Fail("unusable value \"" + value + "\" for " + option);
}

template <typename T>
T Require(std::optional<T> parsed, const char* option, const std::string& value) {
    if (!parsed) Unusable(option, value);
    return *parsed;
}

// Used for stream ids, where 0 is allowed and negative values are not.
int NonNegativeInt(const char* option, const std::string& value) {
    const int parsed = Require(ParseInt(value), option, value);
    if (parsed < 0) Unusable(option, value);
    return parsed;
}

// An -endpos ending in b or B is an output size read by ParseSize, such as 10mb. Anything else is
// a time, so 90 and 1:30 both give a length of 90 seconds. Only one of length and outputBytes is
// ever set.
Span BuildSpan(const CommandLine& line) {
    Span span;
    if (line.start) span.start = Require(ParseTime(*line.start), "-ss", *line.start);
    if (const auto& end = line.endPosition) {
        // '\0' takes the place of the last character of an empty value, so that value is read as a
        // time.
        const char last = end->empty() ? '\0' : end->back();
        if (last == 'b' || last == 'B')
            span.outputBytes = Require(ParseSize(*end), "-endpos", *end);
        else
            span.length = Require(ParseTime(*end), "-endpos", *end);
        // The libraries count time in microseconds: a shorter span is empty.
        if (span.length && *span.length < kShortestLength) Unusable("-endpos", *end);
    }
    return span;
}

SourceSelection BuildSource(const CommandLine& line) {
    SourceSelection source{line.source, line.dvdDevice.value_or(""), line.cdromDevice.value_or(""), {}, {}, {}};
    if (line.audioId) source.audioId = NonNegativeInt("-aid", *line.audioId);
    if (line.subtitleId) source.subtitleId = NonNegativeInt("-sid", *line.subtitleId);
    // -chapter 3 gives (3, 3) and -chapter 2-5 gives (2, 5). Three or more dash-separated parts, a
    // first chapter below 1 or a last chapter before the first are refused.
    if (const auto& chapters = line.chapters) {
        const std::vector<std::string_view> bounds = Split(*chapters, '-');
        const int first = bounds.size() <= 2 ? ParseInt(bounds.front()).value_or(0) : 0;
        const int last = bounds.size() == 2 ? ParseInt(bounds.back()).value_or(0) : first;
        if (first < 1 || last < first) Unusable("-chapter", *chapters);
        source.chapters = std::pair{first, last};
    }
    return source;
}

// -ovc frameno means no video stream and returns nothing. lavc uses MPEG-4 unless vcodec names an
// entry of kVideoCodecLimits. The settings are checked with the reader of the chosen codec, so the
// codec must be settled first.
std::optional<VideoEncoding> BuildVideoEncoding(const CommandLine& line) {
    if (!line.videoEncoder) Fail("no video encoder given (-ovc)");
    if (*line.videoEncoder == "frameno") return std::nullopt;
    if (*line.videoEncoder != "lavc") Unusable("-ovc", *line.videoEncoder);
    VideoEncoding video{VideoCodec::Mpeg4, ParseKeyValues(line.codecOptions.value_or("")), line.fourcc.value_or("")};
    // If vcodec appears more than once, FindValue returns the last one.
    if (const std::string* codec = FindValue(video.settings, "vcodec")) {
        const auto named = std::find_if(std::begin(kVideoCodecLimits), std::end(kVideoCodecLimits),
                                        [&](const VideoCodecLimits& limits) { return *codec == limits.name; });
        if (named == std::end(kVideoCodecLimits)) Unusable("vcodec", *codec);
        video.codec = named->codec;
    }
    CheckSettings(video.settings, ReaderOf(video.codec));
    return video;
}

// The encoded picture's sides where the -vf chain fixes them: the last scale
// or expand decides; a side taken from the source's aspect is known only
// once the source is open.
std::pair<std::optional<int>, std::optional<int>> FixedPictureSize(const std::vector<VideoFilter>& filters) {
    std::optional<int> width;
    std::optional<int> height;
    // A kFromAspect side is not fixed yet. A scale resets both sides, so scale=640:-2 after
    // expand=720:576 leaves a width of 640 and an unknown height.
    auto fixed = [](int side) { return side > 0 ? std::optional<int>(side) : std::nullopt; };
    for (const VideoFilter& filter : filters) {
        if (const auto* scale = std::get_if<ScaleFilter>(&filter)) {
            width = fixed(scale->width);
            height = fixed(scale->height);
        } else if (const auto* expand = std::get_if<ExpandFilter>(&filter)) {
            width = expand->width;
            height = expand->height;
        }
    }
    return {width, height};
}

// Only sides the filters fix are checked. A side outside the codec's smallest-to-largest range
// fails with a message naming the side, its value and the range.
void CheckPictureSize(const std::vector<VideoFilter>& filters, VideoCodec codec) {
    const VideoCodecLimits& limits = LimitsOf(codec);
    const auto [width, height] = FixedPictureSize(filters);
    for (const auto& [side, name] : {std::pair{width, "width"}, std::pair{height, "height"}}) {
        if (!side || (*side >= limits.smallestSide && *side <= limits.largestSide)) continue;
        Fail("unusable picture " + std::string(name) + " " + std::to_string(*side) + ": the " + limits.name +
             " encoder takes " + std::to_string(limits.smallestSide) + " to " + std::to_string(limits.largestSide));
    }
}

AVRational FrameRate(const std::string& text) {
    const AVRational rate = Require(ParseFrameRate(text), "-ofps", text);
    // A rate that parses must still lie between kSlowestFrameRate and kFastestFrameRate, compared
    // exactly as rationals.
    if (av_cmp_q(rate, kSlowestFrameRate) < 0 || av_cmp_q(rate, kFastestFrameRate) > 0) Unusable("-ofps", text);
    return rate;
}

// The output frame rate rounds the span to whole pictures: a span shorter
// than half a picture's time would end with no picture at all.
void CheckFrameRateFitsSpan(const std::string& rateText, AVRational rate, const Span& span) {
    // With -ofps 1 and -endpos 0.4, the product 0.4 is under half a picture, so the run is
    // refused; -endpos 0.5 passes. A span given as an output size, or no span at all, is not
    // checked.
    if (!span.length || *span.length * av_q2d(rate) >= 0.5) return;
    Fail("-ofps " + rateText + " is too slow for a span of " + platform::FormatFixed(*span.length, 2) +
         " seconds: not one picture would be written");
}

// The bit rate in bits per second as `reader` reads `key` of `settings`.
int AudioBitRate(const KeyValues& settings, const char* key, Readers reader) {
    const std::string* text = FindValue(settings, key);
    // A given value is read through the key's rule and also multiplied by 1000, so a read value of
    // 192 gives 192000 bits per second.
    return (text ? ReadSetting(*FindSettingRule(key, reader), *text) : kDefaultAudioKbits) * 1000;
}

std::optional<AudioEncoding> BuildAudioEncoding(const CommandLine& line) {
    // With -nosound there is no audio encoding, whatever -oac says.
    if (line.noSound) return std::nullopt;
    if (!line.audioEncoder) Fail("no audio encoder given (-oac)");
    // lavc reads -lavcopts and accepts only aac, which is also used when acodec is absent.
    if (*line.audioEncoder == "lavc") {
        const KeyValues settings = ParseKeyValues(line.codecOptions.value_or(""));
        const std::string* codec = FindValue(settings, "acodec");
        if (codec && *codec != "aac") Unusable("acodec", *codec);
        CheckSettings(settings, kAacReader);
        return AudioEncoding{AudioCodec::Aac, AudioBitRate(settings, "abitrate", kAacReader), false, false};
    }
    // mp3lame reads -lameopts. Mode 3 gives mono, mode 1 joint stereo, and any other mode gives
    // neither.
    if (*line.audioEncoder == "mp3lame") {
        const KeyValues settings = ParseKeyValues(line.lameOptions.value_or(""));
        CheckSettings(settings, kMp3Reader);
        const std::string* mode = FindValue(settings, "mode");
        const int modeNumber = mode ? ReadSetting(*FindSettingRule("mode", kMp3Reader), *mode) : 0;
        return AudioEncoding{AudioCodec::Mp3, AudioBitRate(settings, "br", kMp3Reader), modeNumber == 3, modeNumber == 1};
    }
    // Unusable does not return, so no return statement follows it.
    Unusable("-oac", *line.audioEncoder);
}

// The bare audio stream: MP3 is a file format of its own; an AAC stream is
// only playable inside a container, so it goes into an audio-only MP4.
std::string RawAudioMuxer(const std::optional<AudioEncoding>& audio) {
    if (!audio) Fail("-of rawaudio needs an audio stream");
    return audio->codec == AudioCodec::Mp3 ? "mp3" : "mp4";
}

Encoding BuildEncoding(const CommandLine& line) {
    // Audio is built first so that rawaudio can pick its muxer from it. line.output is present
    // here because ChooseMode picks convert mode only when -o is given.
    Encoding encoding{*line.output, "", {}, BuildAudioEncoding(line)};
    if (encoding.outputPath.empty()) Unusable("-o", encoding.outputPath);
    if (!line.container) Fail("no output format given (-of)");
    // For rawaudio, -ovc may be left out or be frameno; the video part is never built.
    if (*line.container == "rawaudio") {
        encoding.muxer = RawAudioMuxer(encoding.audio);
        if (line.videoEncoder && *line.videoEncoder != "frameno") Fail("-of rawaudio holds no video (use -ovc frameno)");
        return encoding;
    }
    // lavf writes only MP4: format defaults to mp4, and any other value is refused.
    if (*line.container != "lavf") Unusable("-of", *line.container);
    const KeyValues containerOptions = ParseKeyValues(line.containerOptions.value_or(""));
    const std::string* format = FindValue(containerOptions, "format");
    encoding.muxer = format ? *format : "mp4";
    if (encoding.muxer != "mp4") Unusable("format", encoding.muxer);
    encoding.video = BuildVideoEncoding(line);
    // -ovc frameno together with -nosound leaves nothing to write, and this is reported with its
    // own exit kind.
    if (!encoding.video && !encoding.audio) Fail(contract::FailureKind::NothingToWrite, contract::kBothStreamsDisabled);
    return encoding;
}

Mode ChooseMode(const CommandLine& line) {
    if (line.identify) return Mode::Identify;
    if (line.output) return Mode::Convert;
    return Mode::Play;
}

}  // namespace

Request BuildRequest(const CommandLine& line) {
    Request request;
    request.mode = ChooseMode(line);
    request.source = BuildSource(line);
    request.span = BuildSpan(line);
    request.withSound = !line.noSound;
    if (line.videoFilters) request.video.filters = ParseVideoFilters(*line.videoFilters);
    if (line.frameRate) {
        request.video.frameRate = FrameRate(*line.frameRate);
        // Needs the span, so BuildSpan must run before this call.
        CheckFrameRateFitsSpan(*line.frameRate, *request.video.frameRate, request.span);
    }
    if (line.audioFilters) request.audio.filters = ParseAudioFilters(*line.audioFilters);
    if (line.sampleRate) request.audio.sampleRate = ReadSetting(OptionRule("-srate"), *line.sampleRate);
    if (request.mode == Mode::Convert) request.encoding = BuildEncoding(line);
    // This check needs both the -vf chain and the codec, so it must follow BuildEncoding.
    if (request.encoding && request.encoding->video) CheckPictureSize(request.video.filters, request.encoding->video->codec);
    if (line.windowId) {
        char* end = nullptr;
        // Base 0 accepts decimal, 0x hexadecimal or octal with a leading 0. The whole text must be
        // consumed, so trailing characters are refused.
        const unsigned long id = std::strtoul(line.windowId->c_str(), &end, 0);
        if (line.windowId->empty() || *end != '\0') Unusable("-wid", *line.windowId);
        request.windowId = id;
    }
    request.exchangeFolder = line.exchangeFolder.value_or("");
    if (line.threads) {
        request.threads = Require(ParseInt(*line.threads), "-threads", *line.threads);
        // The limit is checked after parsing, so a value outside int is refused by Require first.
        if (*request.threads < 1 || *request.threads > kMostThreads) Unusable("-threads", *line.threads);
    }
    return request;
}

std::optional<std::string> RequestRefusal(std::span<const std::string> arguments) {
    try {
        // The pointers point into `arguments` and are used only within this call.
        std::vector<const char*> tokens;
        tokens.reserve(arguments.size());
        for (const std::string& argument : arguments) tokens.push_back(argument.c_str());
        BuildRequest(ParseCommandLine(tokens));
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace kestrava
