#include "Pipeline.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <vector>

#include "AudioChain.h"
#include "BoundedQueue.h"
#include "CodecThreads.h"
#include "Decoder.h"
#include "contract/EngineError.h"
#include "FilterGraph.h"
#include "OutputQueue.h"
#include "StageThreads.h"
#include "SteadyAudioInput.h"
#include "VideoChain.h"
#include "dvd/SubtitleOverlay.h"

namespace kestrava {
namespace {

constexpr AVRational kFallbackFrameRate{25, 1};
constexpr int kMaxOutputChannels = 2;

// How far a stage may run ahead of the next, in frames: enough to ride out
// a few slow frames on a busy machine, few enough that memory stays flat
// (eight 1080p pictures take 25 MB). Filtered sound waits for the pictures of its moment, which come
// through more stages that each hold a frame or two: its frames are small,
// and about a second of them keeps the two in time order.
constexpr std::size_t kFramesAhead = 8;
constexpr std::size_t kSoundFramesAhead = 48;

// How long the output thread waits for a frame before it looks at the
// control file again.
constexpr std::chrono::milliseconds kControlPatience{20};

// Audio timestamps of program streams (DVD VOBs, MPEG files) jitter by about
// a frame, even backwards; sound counted from its samples stays continuous,
// and only a larger jump of the source's clock is followed.
constexpr double kAudioJitterSeconds = 0.1;

// A decoded frame on its way from the reading thread to its lane's filter
// thread; an empty one ends the lane at `endPts`.
struct DecodedFrame {
    Frame frame;
    std::int64_t endPts = 0;
};

// One chosen stream on its way from the source to the output. The reading
// thread decodes and stamps its frames, the lane's own thread filters them.
struct Lane {
    Lane(MediaKind kind, const AVStream& stream, std::int64_t origin, int decoderThreads)
        : kind(kind), streamIndex(stream.index), originPts(origin), decoder(stream, decoderThreads) {}

    const MediaKind kind;
    const int streamIndex;
    const std::int64_t originPts;  // the source's origin in the stream's time base

    // The reading thread's.
    Decoder decoder;
    std::int64_t nextPts = 0;  // for frames that carry no timestamp
    bool stamped = false;      // a frame has been stamped
    bool ended = false;

    BoundedQueue<DecodedFrame> decoded{kFramesAhead};

    // The filter thread's; the chain and aspect are set before it starts.
    std::string chain;
    AVRational sampleAspect{1, 1};  // video only
    int audioFrameSize = 0;         // audio only
    std::optional<SteadyAudioInput> audioInput;
    std::optional<FilterGraph> graph;  // built from the first decoded frame
};

AVRational OutputFrameRate(const Request& request, AVFormatContext& format, AVStream& stream) {
    AVRational rate = request.video.frameRate.value_or(av_guess_frame_rate(&format, &stream, nullptr));
    if (rate.num <= 0 || rate.den <= 0 || av_cmp_q(rate, kFastestFrameRate) > 0) rate = kFallbackFrameRate;
    av_reduce(&rate.num, &rate.den, rate.num, rate.den, kLargestTimeBaseDenominator);
    return rate;
}

class PipelineRun {
public:
    PipelineRun(Source& source, const Request& request, Output& output, ControlMonitor& control)
        : source_(source), request_(request), output_(output), control_(control),
          threads_(ChooseCodecThreads(request.threads)) {}

    PipelineEnd Execute() {
        OpenLanes();
        PlanStreams();
        source_.SeekTo(request_.span.start);
        position_ = request_.span.start;
        control_.SetPosition(position_);
        StartStages();
        const bool stopped = !WriteUntilDone();
        stages_.RequestStop();
        stages_.Join();
        // Stopped before anything reached the output: there is nothing to
        // complete, and the unfinished output discards itself.
        if (stopped && !delivered_) return {true, position_};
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
        lanes_.emplace_back(kind, stream, origin, threads_.decoder);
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
                plan.video->encoderThreads = threads_.videoEncoder;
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
            if (lane.kind == MediaKind::Audio) lane.audioFrameSize = plan.audio->frameSize;
        }
    }

    void StartStages() {
        std::vector<std::size_t> depths;
        for (const Lane& lane : lanes_) depths.push_back(lane.kind == MediaKind::Audio ? kSoundFramesAhead : kFramesAhead);
        frames_.emplace(depths);
        stages_.Start([this](std::stop_token stop) { Read(stop); });
        for (std::size_t index = 0; index < lanes_.size(); ++index)
            stages_.Start([this, index](std::stop_token stop) { FilterLane(index, stop); });
    }

    // The output thread. False when Stop ended the writing.
    bool WriteUntilDone() {
        const std::stop_token stop = stages_.Token();
        // A stage that fails stops the run; Join then reports its error.
        while (!stop.stop_requested()) {
            if (!FollowControl()) return false;
            if (output_.Full()) return true;
            if (std::optional<TimedFrame> next = frames_->Pop(kControlPatience, stop))
                Write(*next);
            else if (frames_->Finished())
                return true;
        }
        return true;
    }

    // False on Stop. Pause holds here until Run or Stop.
    bool FollowControl() {
        exchange::EngineCommand command = control_.Command();
        if (command == exchange::Pause) command = output_.WaitWhilePaused(control_);
        return command != exchange::Stop;
    }

    void Write(TimedFrame& next) {
        output_.Write(lanes_[next.lane].kind, *next.frame);
        delivered_ = true;
        position_ = std::max(position_, request_.span.start + next.seconds);
        control_.SetPosition(position_);
    }

    // The reading thread: until every lane has ended, the source has ended,
    // or the run is stopped.
    void Read(std::stop_token stop) {
        Packet packet = MakePacket();
        while (!stop.stop_requested() &&
               std::any_of(lanes_.begin(), lanes_.end(), [](const Lane& lane) { return !lane.ended; })) {
            if (!source_.ReadPacket(*packet)) {
                for (Lane& lane : lanes_) Decode(lane, nullptr, stop);
                break;
            }
            PacketUnref unref{packet.get()};
            if (subtitles_ && packet->stream_index == subtitles_->StreamIndex()) subtitles_->Feed(*packet);
            for (Lane& lane : lanes_)
                if (lane.streamIndex == packet->stream_index) Decode(lane, packet.get(), stop);
        }
        for (Lane& lane : lanes_) EndLane(lane, stop);
    }

    void Decode(Lane& lane, const AVPacket* packet, std::stop_token stop) {
        if (lane.ended) return;
        lane.decoder.Send(packet);
        while (!lane.ended) {
            Frame frame = MakeFrame();
            if (!lane.decoder.Receive(*frame)) return;
            const std::int64_t pts = Stamp(lane, *frame);
            const double timeBase = av_q2d(lane.decoder.TimeBase());
            if (subtitles_ && lane.kind == MediaKind::Video)
                subtitles_->Draw(*frame, static_cast<double>(pts + lane.originPts) * timeBase);
            if (!lane.decoded.Push(DecodedFrame{std::move(frame)}, stop)) return;
            if (request_.span.length && pts * timeBase >= request_.span.start + *request_.span.length) EndLane(lane, stop);
        }
    }

    // Gives the frame its timestamp counted from the source's origin, and
    // returns it.
    std::int64_t Stamp(Lane& lane, AVFrame& frame) {
        const AVRational timeBase = lane.decoder.TimeBase();
        std::int64_t pts = frame.best_effort_timestamp;
        pts = pts == AV_NOPTS_VALUE ? lane.nextPts : pts - lane.originPts;
        if (lane.kind == MediaKind::Audio && lane.stamped &&
            std::abs(pts - lane.nextPts) * av_q2d(timeBase) < kAudioJitterSeconds)
            pts = lane.nextPts;
        lane.stamped = true;
        frame.pts = pts;
        lane.nextPts = pts + (lane.kind == MediaKind::Audio
                                  ? av_rescale_q(frame.nb_samples, AVRational{1, frame.sample_rate}, timeBase)
                                  : frame.pkt_duration);
        return pts;
    }

    void EndLane(Lane& lane, std::stop_token stop) {
        if (lane.ended) return;
        lane.ended = true;
        lane.decoded.Push(DecodedFrame{nullptr, lane.nextPts}, stop);
    }

    // The filter thread of lane `index`: until the lane ends or the run is
    // stopped.
    void FilterLane(std::size_t index, std::stop_token stop) {
        Lane& lane = lanes_[index];
        while (std::optional<DecodedFrame> decoded = lane.decoded.Pop(stop)) {
            if (!decoded->frame) {
                if (lane.graph && !EndGraph(index, decoded->endPts, stop)) return;
                frames_->End(index);
                return;
            }
            Filter(lane, *decoded->frame);
            if (!Deliver(index, stop)) return;
        }
    }

    void Filter(Lane& lane, AVFrame& frame) {
        const AVRational timeBase = lane.decoder.TimeBase();
        if (!lane.graph) {
            if (lane.kind == MediaKind::Audio) lane.audioInput.emplace(frame, timeBase);
            const std::string arguments = lane.audioInput ? lane.audioInput->GraphArguments()
                                                          : VideoSourceArguments(frame, timeBase, lane.sampleAspect);
            lane.graph.emplace(lane.kind, arguments, lane.chain);
            if (lane.kind == MediaKind::Audio && lane.audioFrameSize > 0) lane.graph->SetFrameSize(lane.audioFrameSize);
        }
        if (lane.audioInput)
            lane.audioInput->Push(frame, *lane.graph);
        else
            lane.graph->Push(&frame);
    }

    // False when the run was stopped.
    bool EndGraph(std::size_t index, std::int64_t endPts, std::stop_token stop) {
        Lane& lane = lanes_[index];
        if (lane.audioInput) lane.audioInput->End(endPts, *lane.graph);
        lane.graph->End(endPts);
        return Deliver(index, stop);
    }

    // Hands what the lane's graph has ready to the output thread; false when
    // the run was stopped.
    bool Deliver(std::size_t index, std::stop_token stop) {
        FilterGraph& graph = *lanes_[index].graph;
        const double timeBase = av_q2d(graph.OutputTimeBase());
        for (Frame filtered = MakeFrame(); graph.Pull(*filtered); filtered = MakeFrame()) {
            const double seconds = static_cast<double>(filtered->pts) * timeBase;
            if (!frames_->Push(index, std::move(filtered), seconds, stop)) return false;
        }
        return true;
    }

    Source& source_;
    const Request& request_;
    Output& output_;
    ControlMonitor& control_;
    const CodecThreads threads_;
    std::deque<Lane> lanes_;
    std::optional<dvd::SubtitleOverlay> subtitles_;  // -sid: drawn into the video before its filters
    std::optional<OutputQueue> frames_;              // filtered frames of every lane, for the output
    // The output thread's.
    double position_ = 0;
    bool delivered_ = false;  // a frame has reached the output
    // Last, so its threads are joined before anything they use goes away.
    StageThreads stages_;
};

}  // namespace

PipelineEnd RunPipeline(Source& source, const Request& request, Output& output, ControlMonitor& control) {
    return PipelineRun(source, request, output, control).Execute();
}

}  // namespace kestrava
