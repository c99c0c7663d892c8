#include "Pipeline.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "AudioChain.h"
#include "Decoder.h"
#include "contract/EngineError.h"
#include "FilterGraph.h"
#include "SteadyAudioInput.h"
#include "VideoChain.h"
#include "dvd/SubtitleOverlay.h"

namespace kestrava {
namespace {

constexpr AVRational kFallbackFrameRate{25, 1};
constexpr int kMaxOutputChannels = 2;

// One chosen stream on its way from the source to the output.
struct Lane {
    MediaKind kind;
    int streamIndex;
    Decoder decoder;
    std::string chain;                 // filter description, known after planning
    AVRational sampleAspect{1, 1};     // video only
    std::optional<FilterGraph> graph;  // built from the first decoded frame
    std::int64_t originPts = 0;        // the source's origin in the stream's time base
    std::int64_t nextPts = 0;          // for frames that carry no timestamp
    bool ended = false;
    bool started = false;              // a frame has gone through
    std::optional<SteadyAudioInput> audioInput;  // audio only, with the graph
};

// Audio timestamps of program streams (DVD VOBs, MPEG files) jitter by about
// a frame, even backwards; sound counted from its samples stays continuous,
// and only a larger jump of the source's clock is followed.
constexpr double kAudioJitterSeconds = 0.1;

AVRational OutputFrameRate(const Request& request, AVFormatContext& format, AVStream& stream) {
    AVRational rate = request.video.frameRate.value_or(av_guess_frame_rate(&format, &stream, nullptr));
    if (rate.num <= 0 || rate.den <= 0 || av_cmp_q(rate, kFastestFrameRate) > 0) rate = kFallbackFrameRate;
    av_reduce(&rate.num, &rate.den, rate.num, rate.den, kLargestTimeBaseDenominator);
    return rate;
}

class PipelineRun {
public:
    PipelineRun(Source& source, const Request& request, Output& output, ControlMonitor& control)
        : source_(source), request_(request), output_(output), control_(control), packet_(MakePacket()),
          decoded_(MakeFrame()), filtered_(MakeFrame()) {}

    PipelineEnd Execute() {
        OpenLanes();
        PlanStreams();
        source_.SeekTo(request_.span.start);
        position_ = request_.span.start;
        control_.SetPosition(position_);
        const bool stopped = !ReadUntilDone();
        // Stopped before anything reached the output: there is nothing to
        // complete, and the unfinished output discards itself.
        if (stopped && !delivered_) return {true, position_};
        for (Lane& lane : lanes_) EndLane(lane);
        output_.Finish();
        return {stopped, position_};
    }

private:
    void OpenLanes() {
        AVFormatContext& format = source_.Format();
        const int video = output_.WantsVideo() ? source_.VideoStream() : -1;
        const int audio = output_.WantsAudio() && request_.withSound ? source_.AudioStream(request_.source.audioId) : -1;
        if (video >= 0) AddLane(MediaKind::Video, *format.streams[video]);
        if (audio >= 0) AddLane(MediaKind::Audio, *format.streams[audio]);
        const int subtitle = video >= 0 ? source_.SubtitleStream(request_.source.subtitleId) : -1;
        if (subtitle >= 0) subtitles_.emplace(*format.streams[subtitle]);
        if (lanes_.empty()) Fail(contract::FailureKind::NoNeededStream, "the source has none of the streams the output needs");
    }

    void AddLane(MediaKind kind, AVStream& stream) {
        const std::int64_t origin =
            av_rescale_q(static_cast<std::int64_t>(source_.Origin() * AV_TIME_BASE), AV_TIME_BASE_Q, stream.time_base);
        lanes_.push_back(Lane{kind, stream.index, Decoder(stream), {}, {1, 1}, {}, origin, 0, false, false, {}});
    }

    // Works out what each stream becomes, lets the output adjust it, and
    // writes the filter chains that deliver exactly that.
    void PlanStreams() {
        StreamPlan plan;
        ResizedPicture resize{};
        Remix remix{};
        for (Lane& lane : lanes_) {
            AVStream& stream = *source_.Format().streams[lane.streamIndex];
            if (lane.kind == MediaKind::Video) {
                const Picture picture = source_.VideoPicture();
                lane.sampleAspect = picture.sampleAspect;
                resize = ResizeChain(request_.video.filters, picture);
                plan.video = VideoPlan{resize.width, resize.height, OutputFrameRate(request_, source_.Format(), stream)};
            } else {
                const AVCodecContext& decoder = lane.decoder.Context();
                remix = RemixChain(request_.audio.filters, decoder.ch_layout.nb_channels);
                plan.audio = AudioPlan{request_.audio.sampleRate.value_or(decoder.sample_rate),
                                       std::min(remix.channels, kMaxOutputChannels)};
            }
        }
        output_.Open(plan);
        for (Lane& lane : lanes_) {
            lane.chain = lane.kind == MediaKind::Video ? VideoChainDescription(resize, request_.span, *plan.video)
                                                       : AudioChainDescription(remix, request_.span, *plan.audio);
            if (lane.kind == MediaKind::Audio) audioFrameSize_ = plan.audio->frameSize;
        }
    }

    // False when Stop ended the reading.
    bool ReadUntilDone() {
        while (std::any_of(lanes_.begin(), lanes_.end(), [](const Lane& lane) { return !lane.ended; })) {
            if (!FollowControl()) return false;
            if (output_.Full()) return true;
            if (!source_.ReadPacket(*packet_)) {
                for (Lane& lane : lanes_) Decode(lane, nullptr);
                return true;
            }
            PacketUnref unref{packet_.get()};
            if (subtitles_ && packet_->stream_index == subtitles_->StreamIndex()) subtitles_->Feed(*packet_);
            for (Lane& lane : lanes_)
                if (lane.streamIndex == packet_->stream_index && !lane.ended) Decode(lane, packet_.get());
        }
        return true;
    }

    // False on Stop. Pause holds here until Run or Stop.
    bool FollowControl() {
        exchange::EngineCommand command = control_.Command();
        if (command == exchange::Pause) command = output_.WaitWhilePaused(control_);
        return command != exchange::Stop;
    }

    void Decode(Lane& lane, const AVPacket* packet) {
        if (lane.ended) return;
        lane.decoder.Send(packet);
        while (!lane.ended && lane.decoder.Receive(*decoded_)) {
            FrameUnref unref{decoded_.get()};
            Filter(lane, *decoded_);
        }
    }

    void Filter(Lane& lane, AVFrame& frame) {
        const AVRational timeBase = lane.decoder.TimeBase();
        std::int64_t pts = frame.best_effort_timestamp;
        pts = pts == AV_NOPTS_VALUE ? lane.nextPts : pts - lane.originPts;
        if (lane.kind == MediaKind::Audio && lane.started &&
            std::abs(pts - lane.nextPts) * av_q2d(timeBase) < kAudioJitterSeconds)
            pts = lane.nextPts;
        lane.started = true;
        frame.pts = pts;
        lane.nextPts = pts + (lane.kind == MediaKind::Audio
                                  ? av_rescale_q(frame.nb_samples, AVRational{1, frame.sample_rate}, timeBase)
                                  : frame.pkt_duration);
        if (!lane.graph) {
            if (lane.kind == MediaKind::Audio) lane.audioInput.emplace(frame, timeBase);
            const std::string arguments = lane.audioInput ? lane.audioInput->GraphArguments()
                                                          : VideoSourceArguments(frame, timeBase, lane.sampleAspect);
            lane.graph.emplace(lane.kind, arguments, lane.chain);
            if (lane.kind == MediaKind::Audio && audioFrameSize_ > 0) lane.graph->SetFrameSize(audioFrameSize_);
        }
        if (subtitles_ && lane.kind == MediaKind::Video)
            subtitles_->Draw(frame, static_cast<double>(pts + lane.originPts) * av_q2d(timeBase));
        if (lane.audioInput)
            lane.audioInput->Push(frame, *lane.graph);
        else
            lane.graph->Push(&frame);
        Deliver(lane);
        if (request_.span.length && pts * av_q2d(timeBase) >= request_.span.start + *request_.span.length)
            EndLane(lane);
    }

    void Deliver(Lane& lane) {
        while (lane.graph->Pull(*filtered_)) {
            FrameUnref unref{filtered_.get()};
            output_.Write(lane.kind, *filtered_);
            delivered_ = true;
            position_ = std::max(position_, request_.span.start + filtered_->pts * av_q2d(lane.graph->OutputTimeBase()));
            control_.SetPosition(position_);
        }
    }

    void EndLane(Lane& lane) {
        if (lane.ended) return;
        lane.ended = true;
        if (!lane.graph) return;
        if (lane.audioInput) lane.audioInput->End(lane.nextPts, *lane.graph);
        lane.graph->End(lane.nextPts);
        Deliver(lane);
    }

    Source& source_;
    const Request& request_;
    Output& output_;
    ControlMonitor& control_;
    std::vector<Lane> lanes_;
    std::optional<dvd::SubtitleOverlay> subtitles_;   // -sid: drawn into the video before its filters
    int audioFrameSize_ = 0;
    double position_ = 0;
    bool delivered_ = false;   // a frame has reached the output
    Packet packet_;
    Frame decoded_;
    Frame filtered_;
};

}  // namespace

PipelineEnd RunPipeline(Source& source, const Request& request, Output& output, ControlMonitor& control) {
    return PipelineRun(source, request, output, control).Execute();
}

}  // namespace kestrava
