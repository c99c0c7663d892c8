// One chain of libavfilter filters between a buffer source and a buffer sink,
// for either video or audio. VideoChain and AudioChain write the description.
#pragma once

#include <string>

#include "AvHandles.h"
#include "Output.h"

namespace kestrava {

class FilterGraph {
public:
    // `sourceArguments` describe the frames the buffer source of `kind`
    // takes; `description` is the chain between source and sink ("null"
    // when empty).
    FilterGraph(MediaKind kind, const std::string& sourceArguments, const std::string& description);

    // Takes the frame's data (the frame is left empty).
    void Push(AVFrame* frame);
    // Ends the input at `endPts` (the end of the last frame, in the input's
    // time base), so a frame-rate filter knows how long the last frame lasts.
    // A frame-rate filter rounds that end to whole output frames and would
    // drop a picture lasting less than half an output frame; when no frame
    // has come out yet, the input is ended no earlier than one output frame
    // after its first frame, so at least that picture comes out.
    void End(std::int64_t endPts);
    // Next filtered frame; false when none is ready or the chain has ended.
    bool Pull(AVFrame& frame);

    // Audio: every pulled frame but the last holds exactly `samples` samples.
    void SetFrameSize(int samples);
    AVRational OutputTimeBase() const;

private:
    FilterGraphHandle graph_;
    AVFilterContext* source_ = nullptr;  // owned by graph_
    AVFilterContext* sink_ = nullptr;    // owned by graph_
    std::int64_t firstPts_ = AV_NOPTS_VALUE;   // of the first frame pushed
    bool pulled_ = false;                      // a frame has come out
};

}  // namespace kestrava
