// Builds the audio filter chain: the span's trim, the -af filters (channel
// maps, mixes, gain, normalisation), resampling to -srate and the output's
// sample format and channel count.
#pragma once

#include <string>
#include <vector>

#include "contract/FilterSpecs.h"
#include "Output.h"
#include "contract/Request.h"

namespace kestrava {

// The -af filters as FFmpeg filters, and the channel count they leave.
struct Remix {
    std::string filters;  // may be empty
    int channels;
};
Remix RemixChain(const std::vector<AudioFilter>& filters, int inputChannels);

// The whole chain between the decoder and `plan`.
std::string AudioChainDescription(const Remix& remix, const Span& span, const AudioPlan& plan);

// Arguments of the "abuffer" source for frames like `first` in `timeBase`.
std::string AudioSourceArguments(const AVFrame& first, AVRational timeBase);

// A chain turning audio of any format into frames like `like` (rate, sample
// format, channel layout), with timestamps in `timeBase`.
std::string AudioConversionChain(const AVFrame& like, AVRational timeBase);

}  // namespace kestrava
