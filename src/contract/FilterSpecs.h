// The -vf and -af chains, parsed and checked before any work starts. Graph
// building (VideoChain, AudioChain) turns them into FFmpeg filter graphs.
#pragma once

#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kestrava {

// scale=W:H. kFromAspect for one side: derived from the other side and the
// source's display aspect, rounded to an even number.
// scale=W:H:fit: the largest picture of the source's display aspect inside
// W x H; the side that does not fill the box is derived as kFromAspect is,
// and never passes the box.
struct ScaleFilter {
    static constexpr int kFromAspect = -2;
    int width;
    int height;
    bool fit = false;
};
// harddup: every output frame is written, repeats included.
struct HardDupFilter {};
// expand=W:H:X:Y:O: pad with black to exactly W x H; X or Y of kCentre centres.
struct ExpandFilter {
    static constexpr int kCentre = -1;
    int width;
    int height;
    int x = kCentre;
    int y = kCentre;
};
using VideoFilter = std::variant<ScaleFilter, HardDupFilter, ExpandFilter>;

// channels=N:R:f1:t1...: N outputs; input channel f copied to output t.
struct ChannelsFilter {
    int outputs;
    std::vector<std::pair<int, int>> routes;  // (from, to)
};
// pan=N:g...: for each input channel in turn, its gain into each of N outputs.
struct PanFilter {
    int outputs;
    std::vector<double> gains;  // gains[input * outputs + output]
};
// volume=GdB:sc
struct VolumeFilter {
    double decibels;
    bool softClip;
};
// volnorm: loudness normalisation.
struct NormalizeFilter {};
using AudioFilter = std::variant<ChannelsFilter, PanFilter, VolumeFilter, NormalizeFilter>;

// Both throw EngineError naming the filter that cannot be used.
std::vector<VideoFilter> ParseVideoFilters(std::string_view chain);
std::vector<AudioFilter> ParseAudioFilters(std::string_view chain);

}  // namespace kestrava
