/*
 * Builds one libavfilter graph: a buffer source named "in", a buffer sink named "out", and the
 * parsed description between them, then configures it. Frames enter through Push, the input is
 * closed by End, and filtered frames leave through Pull. Push records firstPts_ and Pull sets
 * pulled_, and End uses both to lengthen a too-short input so that at least one frame comes out.
 * SetFrameSize and OutputTimeBase read from or adjust the sink after construction.
 */
#include "FilterGraph.h"

#include <algorithm>

extern "C" {
#include <libavfilter/buffersink.h>
#include <libavfilter/buffersrc.h>
}

#include "contract/EngineError.h"

namespace kestrava {
namespace {

struct BufferFilters {
    const char* source;
    const char* sink;
};
BufferFilters BuffersFor(MediaKind kind) {
    // Video uses the buffer and buffersink filters; audio uses abuffer and abuffersink.
    return kind == MediaKind::Video ? BufferFilters{"buffer", "buffersink"} : BufferFilters{"abuffer", "abuffersink"};
}

}  // namespace

FilterGraph::FilterGraph(MediaKind kind, const std::string& sourceArguments, const std::string& description)
    : graph_(avfilter_graph_alloc()) {
    if (!graph_) Fail("out of memory");
    const BufferFilters buffers = BuffersFor(kind);
    CheckAv(avfilter_graph_create_filter(&source_, avfilter_get_by_name(buffers.source), "in", sourceArguments.c_str(),
                                         nullptr, graph_.get()),
            "cannot create the filter input");
    CheckAv(avfilter_graph_create_filter(&sink_, avfilter_get_by_name(buffers.sink), "out", nullptr, nullptr,
                                         graph_.get()),
            "cannot create the filter output");

    // The lists are named from the description's point of view: `outputs` is the source's open
    // output labelled "in", and `inputs` is the sink's open input labelled "out".
    FilterInOut outputs(avfilter_inout_alloc());
    FilterInOut inputs(avfilter_inout_alloc());
    if (!outputs || !inputs) Fail("out of memory");
    outputs->name = av_strdup("in");
    outputs->filter_ctx = source_;
    inputs->name = av_strdup("out");
    inputs->filter_ctx = sink_;
    // Ownership moves to raw pointers because avfilter_graph_parse_ptr takes their addresses; both
    // lists are freed right after the parse, whatever its result.
    AVFilterInOut* openInputs = inputs.release();
    AVFilterInOut* openOutputs = outputs.release();
    // An empty description becomes "null", a filter that passes frames through unchanged.
    const int parsed = avfilter_graph_parse_ptr(graph_.get(), description.empty() ? "null" : description.c_str(),
                                                &openInputs, &openOutputs, nullptr);
    avfilter_inout_free(&openInputs);
    avfilter_inout_free(&openOutputs);
    if (parsed < 0) Fail("cannot build the filters \"" + description + "\": " + AvErrorText(parsed));
    CheckAv(avfilter_graph_config(graph_.get(), nullptr), "cannot set up the filters");
}

void FilterGraph::Push(AVFrame* frame) {
    // Only the first pushed frame sets firstPts_; later pushes leave it unchanged.
    if (firstPts_ == AV_NOPTS_VALUE) firstPts_ = frame->pts;
    CheckAv(av_buffersrc_add_frame_flags(source_, frame, 0), "cannot filter a frame");
}

void FilterGraph::End(std::int64_t endPts) {
    // For audio, or when the rate is unknown, this is not a positive rate, and the end is left as
    // given.
    const AVRational rate = av_buffersink_get_frame_rate(sink_);
    if (!pulled_ && firstPts_ != AV_NOPTS_VALUE && rate.num > 0 && rate.den > 0) {
        // One output frame in the input's time base. For example, at 25/1 with a 1/90000 time base
        // it is 3600, so firstPts 0 with endPts 1000 is raised to 3600.
        const std::int64_t oneFrame = av_rescale_q(1, av_inv_q(rate), source_->outputs[0]->time_base);
        endPts = std::max(endPts, firstPts_ + oneFrame);
    }
    // AV_BUFFERSRC_FLAG_PUSH drives the remaining frames through the graph at once, so they can
    // then be pulled.
    CheckAv(av_buffersrc_close(source_, endPts, AV_BUFFERSRC_FLAG_PUSH), "cannot end the filters");
}

bool FilterGraph::Pull(AVFrame& frame) {
    const int result = av_buffersink_get_frame(sink_, &frame);
    // "Not ready yet" and "ended" both return false; the caller cannot tell them apart from this
    // result alone.
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return false;
    CheckAv(result, "cannot filter a frame");
    pulled_ = true;
    return true;
}

void FilterGraph::SetFrameSize(int samples) {
    // The sink takes an unsigned count, so `samples` is expected to be positive.
    av_buffersink_set_frame_size(sink_, static_cast<unsigned>(samples));
}

AVRational FilterGraph::OutputTimeBase() const { return av_buffersink_get_time_base(sink_); }

}  // namespace kestrava
