/*
 * Implements the default Source behaviour over an opened libavformat context: length and origin,
 * choice of streams, picture size and seeking. SeekTo works through SeekNear and KeyFrameComesBy,
 * and the latter reads packets with ReadPacket, so every read passes through continuity_, which
 * each seek restarts. OpenSource looks the selection's text up in the prefix table and otherwise
 * opens it as a file.
 */
#include "Source.h"

#include <cmath>
#include <string_view>

#include "contract/EngineError.h"
#include "FileSource.h"
#include "dvd/DvdSource.h"
#include "vcd/VcdSource.h"

namespace kestrava {
namespace {

double Seconds(std::int64_t timestamp) { return static_cast<double>(timestamp) / AV_TIME_BASE; }

constexpr int kSeekAttempts = 8;              // margins 0, 0.5 s, 1 s, ... 32 s
constexpr double kFirstSeekMargin = 0.5;
constexpr int kKeyFrameSearchPackets = 4096;

struct SourceKind {
    std::string_view prefix;
    std::unique_ptr<Source> (*open)(const SourceSelection&);
};

// Sources named by a prefix; any other text is a file path.
constexpr SourceKind kSourceKinds[] = {
    {"dvd://", dvd::OpenDvdSource},
    {"vcd://", vcd::OpenVcdSource},
};

}  // namespace

int Picture::DisplayWidth() const {
    // For example, a width of 720 with a sample aspect of 16:15 gives 768.
    return static_cast<int>(std::lround(width * av_q2d(sampleAspect)));
}

Source::Source(InputContext format) : format_(std::move(format)), continuity_(*format_) {}

double Source::Duration() const {
    // The container's duration is preferred; otherwise the longest stream duration is used, and 0
    // remains when no stream knows its own.
    if (format_->duration > 0) return Seconds(format_->duration);
    double longest = 0;
    for (unsigned i = 0; i < format_->nb_streams; ++i) {
        const AVStream* stream = format_->streams[i];
        if (stream->duration > 0) longest = std::max(longest, stream->duration * av_q2d(stream->time_base));
    }
    return longest;
}

double Source::Origin() const {
    return format_->start_time == AV_NOPTS_VALUE ? 0.0 : Seconds(format_->start_time);
}

// For example, at 3 s the seeks start from 3, 2.5, 2 and 1 s; the next margin of 4 s would start
// below 0, so reading falls back to the source's start.
void Source::SeekTo(double seconds) {
    if (seconds <= 0) return;
    // Program and transport streams seek to any packet, not to a picture the
    // decoder can start from; step back until a key frame comes first.
    double margin = 0;
    for (int attempt = 0; attempt < kSeekAttempts; ++attempt) {
        const double from = seconds - margin;
        if (from <= 0 || !SeekNear(from)) break;
        if (KeyFrameComesBy(seconds)) {
            // The key frame probe has consumed packets, so the same point is sought again and
            // reading resumes from there.
            SeekNear(from);
            return;
        }
        margin = margin == 0 ? kFirstSeekMargin : margin * 2;
    }
    SeekNear(0);
}

bool Source::SeekNear(double seconds) {
    // With stream index -1 the target is in AV_TIME_BASE units, and a maximum equal to the target
    // keeps the landing point at or before it.
    const std::int64_t origin = format_->start_time == AV_NOPTS_VALUE ? 0 : format_->start_time;
    const auto target = origin + static_cast<std::int64_t>(seconds * AV_TIME_BASE);
    // Restarted so that continuity state from before the jump does not bend the timestamps read
    // after it.
    continuity_.Restart();
    return avformat_seek_file(format_.get(), -1, INT64_MIN, target, target, 0) >= 0;
}

bool Source::KeyFrameComesBy(double seconds) {
    const int video = VideoStream();
    if (video < 0) return true;
    const AVRational timeBase = format_->streams[video]->time_base;
    Packet packet = MakePacket();
    for (int read = 0; read < kKeyFrameSearchPackets && ReadPacket(*packet); ++read) {
        PacketUnref unref{packet.get()};
        if (packet->stream_index != video || !(packet->flags & AV_PKT_FLAG_KEY)) continue;
        const std::int64_t stamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        // Only the first video key frame decides. A key frame without any timestamp is accepted,
        // and the stamp is measured from the origin, like `seconds`.
        return stamp == AV_NOPTS_VALUE || stamp * av_q2d(timeBase) - Origin() <= seconds;
    }
    // No key frame within the packet budget, or the source ended first: the caller widens the
    // margin.
    return false;
}

bool Source::ReadPacket(AVPacket& packet) {
    const int result = av_read_frame(format_.get(), &packet);
    // End of input is the only result that ends reading quietly; any other error goes to CheckAv.
    if (result == AVERROR_EOF) return false;
    CheckAv(result, "cannot read the source");
    continuity_.Follow(*format_, packet);
    return true;
}

int Source::VideoStream() const {
    const int index = av_find_best_stream(format_.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    // A stream that is only an attached picture does not count as video.
    if (index < 0 || (format_->streams[index]->disposition & AV_DISPOSITION_ATTACHED_PIC)) return -1;
    return index;
}

int Source::AudioStream(std::optional<int> audioId) const {
    // The requested id is matched against the stream's id, not its index; when nothing matches,
    // the best audio stream is used instead.
    if (audioId) {
        for (unsigned i = 0; i < format_->nb_streams; ++i) {
            const AVStream* stream = format_->streams[i];
            if (stream->codecpar->codec_type == AVMEDIA_TYPE_AUDIO && stream->id == *audioId)
                return static_cast<int>(i);
        }
    }
    return std::max(-1, av_find_best_stream(format_.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0));
}

Picture Source::VideoPicture() const {
    const int index = VideoStream();
    if (index < 0) return {};
    AVStream* stream = format_->streams[index];
    Picture picture{stream->codecpar->width, stream->codecpar->height, {1, 1}};
    const AVRational aspect = av_guess_sample_aspect_ratio(format_.get(), stream, nullptr);
    // An unknown or invalid guess keeps the 1:1 default.
    if (aspect.num > 0 && aspect.den > 0) picture.sampleAspect = aspect;
    return picture;
}

void Source::Describe(exchange::VideoInfo& info) const {
    const Picture picture = VideoPicture();
    info.duration = Duration();
    info.width = picture.DisplayWidth();
    info.height = picture.height;
    // A file lists no DVD streams; lists end at their first negative entry.
    info.audioIds[0] = -1;
    info.subtitleIds[0] = -1;
}

std::unique_ptr<Source> OpenSource(const SourceSelection& selection) {
    // The first matching prefix wins.
    for (const SourceKind& kind : kSourceKinds)
        if (selection.text.starts_with(kind.prefix)) return kind.open(selection);
    return OpenFileSource(selection.text);
}

}  // namespace kestrava
