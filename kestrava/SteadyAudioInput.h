// The way into an audio filter graph for a source whose sound may change
// format mid-stream (a broadcast going from 44.1 kHz stereo to 22.05 kHz
// mono): the graph is built for the first decoded frame's format, and frames
// of any other format are converted back to it on the way in. The graph and
// the encoder behind it, which takes frames of one fixed size, never see the
// change.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "AvHandles.h"
#include "FilterGraph.h"

namespace kestrava {

class SteadyAudioInput {
public:
    // `timeBase`: that of the frames' timestamps, before and after conversion.
    SteadyAudioInput(const AVFrame& first, AVRational timeBase);

    // The "abuffer" arguments the graph is to be built with.
    const std::string& GraphArguments() const { return graphArguments_; }

    // Takes the frame's data into `graph`, converted when its format differs
    // from the first frame's.
    void Push(AVFrame& frame, FilterGraph& graph);
    // Passes on what a conversion still holds, up to `endPts`; call before
    // ending `graph`.
    void End(std::int64_t endPts, FilterGraph& graph);

private:
    // Moves what the converter has ready into `graph`.
    void PassOn(FilterGraph& graph);

    AVRational timeBase_;
    std::string graphArguments_;
    std::string conversion_;           // the chain back to the first format
    std::optional<FilterGraph> converter_;
    std::string converterArguments_;   // the format converter_ takes
    Frame converted_;
};

}  // namespace kestrava
