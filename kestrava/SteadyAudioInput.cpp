/*
 * Feeds audio into a graph built for the first frame's format. Frames in that format go straight
 * in. Others pass through a conversion graph built for their own format, whose output is then
 * pushed on. When the incoming format changes, the current converter is flushed and dropped before
 * a new one is made.
 */
#include "SteadyAudioInput.h"

#include "AudioChain.h"

namespace kestrava {

SteadyAudioInput::SteadyAudioInput(const AVFrame& first, AVRational timeBase)
    : timeBase_(timeBase), graphArguments_(AudioSourceArguments(first, timeBase)),
      conversion_(AudioConversionChain(first, timeBase)), converted_(MakeFrame()) {}

void SteadyAudioInput::Push(AVFrame& frame, FilterGraph& graph) {
    const std::string arguments = AudioSourceArguments(frame, timeBase_);
    if (arguments != converterArguments_) End(frame.pts, graph);
    if (arguments == graphArguments_) {
        graph.Push(&frame);
        return;
    }
    if (!converter_) {
        converter_.emplace(MediaKind::Audio, arguments, conversion_);
        converterArguments_ = arguments;
    }
    converter_->Push(&frame);
    PassOn(graph);
}

void SteadyAudioInput::End(std::int64_t endPts, FilterGraph& graph) {
    if (!converter_) return;
    converter_->End(endPts);
    PassOn(graph);
    // Cleared so that the next frame in a different format builds a fresh converter.
    converter_.reset();
    converterArguments_.clear();
}

void SteadyAudioInput::PassOn(FilterGraph& graph) {
    while (converter_->Pull(*converted_)) {
        FrameUnref unref{converted_.get()};
        graph.Push(converted_.get());
    }
}

}  // namespace kestrava
