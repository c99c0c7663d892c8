/*
 * Parses the comma-separated -vf and -af chains into typed filter values and checks every argument
 * before any work starts. ParseChain splits a chain at commas and each entry at '=' into a name
 * and colon-separated arguments. It looks the name up in the video or audio table and hands the
 * arguments to that row's parser. The parsers read integers through IntArgument and reject
 * out-of-range values with Unusable, which throws EngineError quoting the whole entry.
 */
#include "contract/FilterSpecs.h"

#include <optional>
#include <string>

#include "contract/CodecSettings.h"
#include "contract/EngineError.h"
#include "contract/Values.h"

namespace kestrava {
namespace {

// Most channels a channels or pan filter may name, whether as outputs, as a source index or as
// inputs.
constexpr int kMaxChannels = 8;
// Largest side in pixels that scale and expand accept.
constexpr int kMaxPictureSide = 16384;

using Arguments = std::vector<std::string_view>;

// The text is the whole entry, arguments included, such as "scale=0:480".
[[noreturn]] void Unusable(std::string_view filter) {
    Fail("unusable filter \"" + std::string(filter) + "\"");
}

// A missing or non-integer argument fails the same way as an out-of-range one, so either way the
// message names the filter rather than the argument.
int IntArgument(const Arguments& args, std::size_t index, std::string_view filter) {
    if (index >= args.size()) Unusable(filter);
    std::optional<int> value = ParseInt(args[index]);
    if (!value) Unusable(filter);
    return *value;
}

bool IsSide(int value) { return value > 0 && value <= kMaxPictureSide; }

constexpr std::string_view kFitWord = "fit";

// scale=640:-2 passes because the width is a side and the height is kFromAspect. scale=-2:-2 fails
// because nothing fixes either side, and scale=640:0 fails because 0 is neither.
VideoFilter ParseScale(const Arguments& args, std::string_view filter) {
    ScaleFilter scale{IntArgument(args, 0, filter), IntArgument(args, 1, filter)};
    // Arguments after the second meant nothing to the engine before "fit".
    if (args.size() > 2 && args[2] == kFitWord) scale.fit = true;
    // scale=640:-2:fit is refused here, since the box needs two real sides.
    if (scale.fit) {
        // The box needs both sides.
        if (!IsSide(scale.width) || !IsSide(scale.height)) Unusable(filter);
        return scale;
    }
    const bool widthOk = IsSide(scale.width) || scale.width == ScaleFilter::kFromAspect;
    const bool heightOk = IsSide(scale.height) || scale.height == ScaleFilter::kFromAspect;
    if (!widthOk || !heightOk || (scale.width < 0 && scale.height < 0)) Unusable(filter);
    return scale;
}

// Any arguments given to harddup are ignored.
VideoFilter ParseHardDup(const Arguments&, std::string_view) { return HardDupFilter{}; }

// X and Y default to kCentre and may be given as kCentre or any value from 0 up. Arguments past
// the fourth are not read.
VideoFilter ParseExpand(const Arguments& args, std::string_view filter) {
    ExpandFilter expand{IntArgument(args, 0, filter), IntArgument(args, 1, filter)};
    if (args.size() > 2) expand.x = IntArgument(args, 2, filter);
    if (args.size() > 3) expand.y = IntArgument(args, 3, filter);
    if (!IsSide(expand.width) || !IsSide(expand.height) || expand.x < ExpandFilter::kCentre ||
        expand.y < ExpandFilter::kCentre)
        Unusable(filter);
    return expand;
}

// channels=2:2:0:1:1:0 swaps two channels: 2 outputs, 2 routes, then (0, 1) and (1, 0). The
// argument count must be exactly 2 + 2 × routes, which is 6 here.
AudioFilter ParseChannels(const Arguments& args, std::string_view filter) {
    ChannelsFilter channels{IntArgument(args, 0, filter), {}};
    if (channels.outputs < 1 || channels.outputs > kMaxChannels) Unusable(filter);
    const int routeCount = args.size() > 1 ? IntArgument(args, 1, filter) : 0;
    if (routeCount < 0 || args.size() != 2 + 2 * static_cast<std::size_t>(routeCount)) Unusable(filter);
    for (int r = 0; r < routeCount; ++r) {
        const int from = IntArgument(args, 2 + 2 * r, filter);
        const int to = IntArgument(args, 3 + 2 * r, filter);
        // A source index only has to be below kMaxChannels, whatever the input holds; a target
        // must be below the output count.
        if (from < 0 || from >= kMaxChannels || to < 0 || to >= channels.outputs) Unusable(filter);
        channels.routes.emplace_back(from, to);
    }
    return channels;
}

// pan=2:1:0:0:1 gives 4 gains over 2 outputs, so 2 inputs pass straight through. The gain count
// must be a non-zero multiple of N and give at most kMaxChannels inputs.
AudioFilter ParsePan(const Arguments& args, std::string_view filter) {
    PanFilter pan{IntArgument(args, 0, filter), {}};
    if (pan.outputs < 1 || pan.outputs > kMaxChannels) Unusable(filter);
    for (std::size_t i = 1; i < args.size(); ++i) {
        std::optional<double> gain = ParseNumber(args[i]);
        if (!gain) Unusable(filter);
        pan.gains.push_back(*gain);
    }
    const std::size_t inputs = pan.gains.size() / static_cast<std::size_t>(pan.outputs);
    if (pan.gains.empty() || pan.gains.size() % static_cast<std::size_t>(pan.outputs) != 0 || inputs > kMaxChannels)
        Unusable(filter);
    return pan;
}

// Soft clipping is on only for a second argument of "sc" or "1"; arguments after the second are
// ignored.
AudioFilter ParseVolume(const Arguments& args, std::string_view filter) {
    if (args.empty()) Unusable(filter);
    const double decibels = ReadDecibels(OptionRule("volume"), args[0]);
    const bool softClip = args.size() > 1 && (args[1] == "sc" || args[1] == "1");
    return VolumeFilter{decibels, softClip};
}

AudioFilter ParseNormalize(const Arguments&, std::string_view) { return NormalizeFilter{}; }

template <typename Filter>
struct FilterRow {
    std::string_view name;
    Filter (*parse)(const Arguments&, std::string_view);
};

constexpr FilterRow<VideoFilter> kVideoFilters[] = {
    {"scale", ParseScale},
    {"harddup", ParseHardDup},
    {"expand", ParseExpand},
};

constexpr FilterRow<AudioFilter> kAudioFilters[] = {
    {"channels", ParseChannels},
    {"pan", ParsePan},
    {"volume", ParseVolume},
    {"volnorm", ParseNormalize},
};

// An empty entry, such as an empty chain or one left by a trailing comma, is skipped. An entry
// with no '=' gets no arguments, so "volume" alone fails in ParseVolume while "harddup" passes.
template <typename Filter, std::size_t N>
std::vector<Filter> ParseChain(std::string_view chain, const FilterRow<Filter> (&table)[N]) {
    std::vector<Filter> filters;
    for (std::string_view text : Split(chain, ',')) {
        if (text.empty()) continue;
        const auto eq = text.find('=');
        const std::string_view name = text.substr(0, eq);
        Arguments args;
        if (eq != std::string_view::npos) args = Split(text.substr(eq + 1), ':');
        const FilterRow<Filter>* row = nullptr;
        // The scan does not stop at a match, so if a name appeared twice the last row would win.
        for (const auto& candidate : table)
            if (candidate.name == name) row = &candidate;
        if (!row) Fail("unknown filter \"" + std::string(name) + "\"");
        // The whole entry is passed on, not only its name, so an error quotes it as it was
        // written.
        filters.push_back(row->parse(args, text));
    }
    return filters;
}

}  // namespace

std::vector<VideoFilter> ParseVideoFilters(std::string_view chain) { return ParseChain(chain, kVideoFilters); }
std::vector<AudioFilter> ParseAudioFilters(std::string_view chain) { return ParseChain(chain, kAudioFilters); }

}  // namespace kestrava
