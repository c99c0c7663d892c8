#include "FileOutput.h"


#include "contract/EngineError.h"
#include "platform/Numbers.h"

namespace kestrava {
namespace {

constexpr std::int64_t kTrailerBase = 4096;
constexpr std::int64_t kMp4IndexBytesPerPacket = 16;

}  // namespace

FileOutput::FileOutput(const Encoding& encoding, std::optional<std::int64_t> byteLimit)
    : encoding_(encoding), byteLimit_(byteLimit),
      indexBytesPerPacket_(encoding.muxer == "mp4" ? kMp4IndexBytesPerPacket : 0),
      packet_(MakePacket()) {}

void FileOutput::Open(StreamPlan& plan) {
    AVFormatContext* allocated = nullptr;
    CheckAv(avformat_alloc_output_context2(&allocated, nullptr, encoding_.muxer.c_str(), encoding_.outputPath.c_str()),
            "cannot set up the output container");
    muxer_.reset(allocated);
    const bool globalHeader = muxer_->oformat->flags & AVFMT_GLOBALHEADER;
    // The pipeline plans only the streams this output wants.
    if (plan.video) AddTrack(video_, Encoder::ForVideo(*encoding_.video, *plan.video, globalHeader), encoding_.video->fourcc);
    if (plan.audio) AddTrack(audio_, Encoder::ForAudio(*encoding_.audio, *plan.audio, globalHeader), "");

    file_.emplace(encoding_.outputPath);
    muxer_->pb = file_->Io();
    CheckAv(avformat_write_header(muxer_.get(), nullptr), "cannot write the output header");
    headerBytes_ = avio_tell(muxer_->pb);
}

void FileOutput::AddTrack(std::optional<Track>& track, Encoder encoder, const std::string& fourcc) {
    AVStream* stream = avformat_new_stream(muxer_.get(), nullptr);
    if (!stream) Fail("out of memory");
    CheckAv(avcodec_parameters_from_context(stream->codecpar, &encoder.Context()), "cannot describe an output stream");
    stream->time_base = encoder.Context().time_base;
    if (fourcc.size() == 4) stream->codecpar->codec_tag = MKTAG(fourcc[0], fourcc[1], fourcc[2], fourcc[3]);
    track.emplace(Track{std::move(encoder), stream, 0, 0, 0, 0, AV_NOPTS_VALUE});
}

void FileOutput::Write(MediaKind kind, AVFrame& frame) {
    std::optional<Track>& track = kind == MediaKind::Video ? video_ : audio_;
    if (!track) return;
    track->encoder.Send(&frame);
    ++track->framesIn;
    Drain(*track);
}

void FileOutput::Drain(Track& track) {
    while (track.encoder.Receive(*packet_)) {
        // A video frame lasts one frame period (the encoder's time base); the
        // container needs that for the last one.
        if (packet_->duration == 0 && track.encoder.Context().codec_type == AVMEDIA_TYPE_VIDEO) packet_->duration = 1;
        av_packet_rescale_ts(packet_.get(), track.encoder.Context().time_base, track.stream->time_base);
        packet_->stream_index = track.stream->index;
        ++track.packetsOut;
        track.bytesOut += packet_->size;
        track.largestPacket = std::max<std::int64_t>(track.largestPacket, packet_->size);
        const std::int64_t dts = packet_->dts;
        if (const int written = av_interleaved_write_frame(muxer_.get(), packet_.get()); written < 0)
            CannotWrite(written, track, dts);
        track.lastDts = dts;
    }
}

// The muxer takes only timestamps that move forward; a source whose clock
// jumps back in a way the source could not even out ends up here.
void FileOutput::CannotWrite(int error, const Track& track, std::int64_t dts) const {
    const bool backwards = dts != AV_NOPTS_VALUE && track.lastDts != AV_NOPTS_VALUE && dts <= track.lastDts;
    if (error != AVERROR(EINVAL) || !backwards) Fail("cannot write the output: " + AvErrorText(error));
    const char* what = track.stream->codecpar->codec_type == AVMEDIA_TYPE_VIDEO ? "picture" : "sound";
    Fail(std::string("cannot write the output: the source's ") + what + " jumps back in time after " +
         platform::FormatFixed(track.lastDts * av_q2d(track.stream->time_base), 1) + " seconds");
}

void FileOutput::Finish() {
    for (std::optional<Track>* track : {&video_, &audio_}) {
        if (!*track) continue;
        (*track)->encoder.Send(nullptr);
        Drain(**track);
    }
    if ((!video_ || video_->packetsOut == 0) && (!audio_ || audio_->packetsOut == 0))
        Fail(contract::FailureKind::NothingToConvert, "nothing to convert: the span holds no picture or sound");
    CheckAv(av_write_trailer(muxer_.get()), "cannot complete the output");
    file_->Commit();
}

// The size the file would have if the run stopped after the next packet:
// the header, every packet handed to the muxer (some may wait in its
// interleaving queue), the next packet (as large as the largest so far), the
// frames the encoders hold back (at the size of the packets so far) and the
// trailer (MP4: its index takes about 16 bytes per packet).
std::int64_t FileOutput::ProjectedSize() const {
    std::int64_t size = headerBytes_ + kTrailerBase;
    for (const std::optional<Track>* track : {&video_, &audio_}) {
        if (!*track || (*track)->packetsOut == 0) continue;
        const Track& t = **track;
        size += t.bytesOut + t.largestPacket + indexBytesPerPacket_ * t.packetsOut +
                (t.framesIn - t.packetsOut) * (t.bytesOut / t.packetsOut);
    }
    return size;
}

bool FileOutput::Full() const { return byteLimit_ && ProjectedSize() >= *byteLimit_; }

}  // namespace kestrava
