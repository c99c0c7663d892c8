#include "AudioChain.h"

#include <variant>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include "ChainText.h"
#include "platform/Numbers.h"

namespace kestrava {
namespace {

std::string LayoutName(int channels) {
    AVChannelLayout layout;
    av_channel_layout_default(&layout, channels);
    char name[64] = {};
    av_channel_layout_describe(&layout, name, sizeof name);
    av_channel_layout_uninit(&layout);
    return name;
}

// A pan filter with one term list per output channel ("c0=0.5*c0+0.5*c1").
std::string Pan(int outputs, const std::vector<std::string>& terms) {
    std::string pan = "pan=" + LayoutName(outputs);
    for (int out = 0; out < outputs; ++out) {
        pan += "|c" + std::to_string(out) + "=";
        pan += terms[static_cast<std::size_t>(out)].empty() ? "0*c0" : terms[static_cast<std::size_t>(out)];
    }
    return pan;
}

void AddTerm(std::string& terms, const std::string& term) {
    if (!terms.empty()) terms += '+';
    terms += term;
}

// A route from a channel the source does not have takes its last channel
// (so "right only" of a mono source is that one channel).
int Existing(int channel, int channels) { return std::min(channel, channels - 1); }

void Apply(const ChannelsFilter& filter, int& channels, std::string& chain) {
    std::vector<std::string> terms(static_cast<std::size_t>(filter.outputs));
    for (const auto& [from, to] : filter.routes)
        AddTerm(terms[static_cast<std::size_t>(to)], "c" + std::to_string(Existing(from, channels)));
    Append(chain, Pan(filter.outputs, terms));
    channels = filter.outputs;
}

void Apply(const PanFilter& filter, int& channels, std::string& chain) {
    std::vector<std::string> terms(static_cast<std::size_t>(filter.outputs));
    const int inputs = static_cast<int>(filter.gains.size()) / filter.outputs;
    for (int in = 0; in < std::min(inputs, channels); ++in)
        for (int out = 0; out < filter.outputs; ++out)
            AddTerm(terms[static_cast<std::size_t>(out)],
                    platform::FormatFixed(filter.gains[static_cast<std::size_t>(in * filter.outputs + out)]) + "*c" +
                        std::to_string(in));
    Append(chain, Pan(filter.outputs, terms));
    channels = filter.outputs;
}

void Apply(const VolumeFilter& filter, int&, std::string& chain) {
    Append(chain, "volume=" + platform::FormatFixed(filter.decibels) + "dB");
    // Soft clipping: a look-ahead limiter at full scale leaves quieter sound
    // untouched and bends peaks down smoothly; its delay is compensated.
    if (filter.softClip) Append(chain, "alimiter=limit=1:level=false:latency=true");
}

void Apply(const NormalizeFilter&, int&, std::string& chain) {
    // Raises the sound as far as its peaks allow, following changes within
    // about a second; the short window also keeps the look-ahead small.
    Append(chain, "dynaudnorm=f=200:g=5");
}

}  // namespace

Remix RemixChain(const std::vector<AudioFilter>& filters, int inputChannels) {
    int channels = std::max(inputChannels, 1);
    std::string chain;
    for (const AudioFilter& filter : filters)
        std::visit([&](const auto& f) { Apply(f, channels, chain); }, filter);
    return {chain, channels};
}

std::string AudioChainDescription(const Remix& remix, const Span& span, const AudioPlan& plan) {
    std::string chain = SpanTrim(span, true);
    Append(chain, remix.filters);
    Append(chain, "aresample=" + std::to_string(plan.sampleRate));
    Append(chain, std::string("aformat=sample_fmts=") + av_get_sample_fmt_name(plan.sampleFormat) +
                      ":channel_layouts=" + LayoutName(plan.channels));
    return chain;
}

namespace {

std::string LayoutOf(const AVFrame& frame) {
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) return LayoutName(frame.ch_layout.nb_channels);
    char described[128] = {};
    av_channel_layout_describe(&frame.ch_layout, described, sizeof described);
    return described;
}

std::string Rational(AVRational value) { return std::to_string(value.num) + "/" + std::to_string(value.den); }

}  // namespace

std::string AudioSourceArguments(const AVFrame& first, AVRational timeBase) {
    return "time_base=" + Rational(timeBase) + ":sample_rate=" + std::to_string(first.sample_rate) +
           ":sample_fmt=" + av_get_sample_fmt_name(static_cast<AVSampleFormat>(first.format)) +
           ":channel_layout=" + LayoutOf(first);
}

std::string AudioConversionChain(const AVFrame& like, AVRational timeBase) {
    return "aresample=" + std::to_string(like.sample_rate) +
           ",aformat=sample_fmts=" + av_get_sample_fmt_name(static_cast<AVSampleFormat>(like.format)) +
           ":channel_layouts=" + LayoutOf(like) + ",asettb=" + Rational(timeBase);
}

}  // namespace kestrava
