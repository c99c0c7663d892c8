/*
 * Decodes the packets of a bitmap subtitle stream with libavcodec, keeps the latest decoded
 * subtitle with its display window in seconds, and blends its bitmap rectangles into YUV 4:2:0
 * frames. Feed replaces the held subtitle, freeing the previous one through Clear. Draw checks the
 * window and the pixel format, makes the frame writable, then hands each bitmap rectangle to
 * DrawRect. DrawRect turns the rectangle's ARGB palette into limited-range YUV and alpha-blends it
 * pixel by pixel, clipped to the frame.
 */
#include "SubtitleOverlay.h"

#include "contract/EngineError.h"

#include <algorithm>
#include <limits>

namespace kestrava::dvd {
namespace {

// One palette entry in YUV, with its alpha kept on the 0..255 scale.
struct YuvA {
    int y, u, v, a;
};

// BT.601, limited range, as DVD video is coded.
YuvA FromArgb(std::uint32_t argb) {
    // Alpha sits in the top byte. For white (r = g = b = 255) the sums below give y = 16 + 56228 /
    // 256 = 235 and u = v = 128.
    const int a = static_cast<int>(argb >> 24), r = static_cast<int>((argb >> 16) & 0xff);
    const int g = static_cast<int>((argb >> 8) & 0xff), b = static_cast<int>(argb & 0xff);
    return {16 + (66 * r + 129 * g + 25 * b + 128) / 256, 128 + (-38 * r - 74 * g + 112 * b + 128) / 256,
            128 + (112 * r - 94 * g - 18 * b + 128) / 256, a};
}

// Linear mix: alpha 255 gives `value`, alpha 0 keeps the pixel. For example, 235 over 16 at alpha
// 128 gives (30080 + 2032) / 255 = 125.
void Blend(std::uint8_t& pixel, int value, int alpha) { pixel = static_cast<std::uint8_t>((value * alpha + pixel * (255 - alpha)) / 255); }

void DrawRect(AVFrame& frame, const AVSubtitleRect& rect) {
    YuvA palette[256];
    // data[1] holds the palette as 32-bit ARGB words, and data[0] holds one palette index per
    // pixel, linesize[0] bytes per row.
    const auto* argb = reinterpret_cast<const std::uint32_t*>(rect.data[1]);
    for (int i = 0; i < std::min(rect.nb_colors, 256); ++i) palette[i] = FromArgb(argb[i]);
    // Clips to the frame: drawing starts at the rectangle's origin or 0, whichever is larger, and
    // ends at the frame's edge. Indexes are read relative to the rectangle's origin.
    const int right = std::min(rect.x + rect.w, frame.width), bottom = std::min(rect.y + rect.h, frame.height);
    for (int y = std::max(rect.y, 0); y < bottom; ++y) {
        const std::uint8_t* indexes = rect.data[0] + (y - rect.y) * rect.linesize[0];
        for (int x = std::max(rect.x, 0); x < right; ++x) {
            const YuvA& colour = palette[indexes[x - rect.x]];
            if (colour.a == 0) continue;
            Blend(frame.data[0][y * frame.linesize[0] + x], colour.y, colour.a);
            // Chroma planes are half size both ways, so only pixels with even x and y write
            // chroma, using their own colour for the whole 2x2 block.
            if ((x | y) & 1) continue;   // one chroma sample per 2x2 block
            Blend(frame.data[1][y / 2 * frame.linesize[1] + x / 2], colour.u, colour.a);
            Blend(frame.data[2][y / 2 * frame.linesize[2] + x / 2], colour.v, colour.a);
        }
    }
}

}  // namespace

// pkt_timebase must be set before opening, so that the decoder can rescale packet timestamps into
// the AV_TIME_BASE units that Feed reads from pts.
SubtitleOverlay::SubtitleOverlay(const AVStream& stream) : streamIndex_(stream.index) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) Fail("no decoder for the subtitle stream");
    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_) Fail("out of memory for the subtitle decoder");
    CheckAv(avcodec_parameters_to_context(decoder_.get(), stream.codecpar), "cannot set up the subtitle decoder");
    decoder_->pkt_timebase = stream.time_base;
    CheckAv(avcodec_open2(decoder_.get(), codec, nullptr), "cannot open the subtitle decoder");
}

SubtitleOverlay::~SubtitleOverlay() { Clear(); }

// Does nothing when no subtitle is held, so a second call does no harm.
void SubtitleOverlay::Clear() {
    if (holding_) avsubtitle_free(&shown_);
    holding_ = false;
}

// A decode error, or a packet that completes no subtitle, leaves the current one showing.
void SubtitleOverlay::Feed(AVPacket& packet) {
    AVSubtitle decoded{};
    int got = 0;
    if (avcodec_decode_subtitle2(decoder_.get(), &decoded, &got, &packet) < 0 || !got) return;
    Clear();
    shown_ = decoded;
    holding_ = true;
    // For example, pts 12000000 is 12.0 s, and a start_display_time of 500 ms makes the subtitle
    // visible from 12.5 s.
    const double at = decoded.pts == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(decoded.pts) / AV_TIME_BASE;
    from_ = at + decoded.start_display_time / 1000.0;
    // No end time: shown until the next subtitle replaces it.
    until_ = decoded.end_display_time > decoded.start_display_time && decoded.end_display_time != UINT32_MAX
                 ? at + decoded.end_display_time / 1000.0
                 : std::numeric_limits<double>::infinity();
}

void SubtitleOverlay::Draw(AVFrame& frame, double seconds) {
    // The display window is half-open, [from_, until_).
    if (!holding_ || seconds < from_ || seconds >= until_ || frame.format != AV_PIX_FMT_YUV420P) return;
    bool drawable = false;
    // Scans first, so that the frame is copied by av_frame_make_writable only when there is a
    // bitmap to draw.
    for (unsigned i = 0; i < shown_.num_rects; ++i) drawable |= shown_.rects[i]->type == SUBTITLE_BITMAP;
    // The decoder may still refer to this picture: draw into a copy of our own.
    if (!drawable || av_frame_make_writable(&frame) < 0) return;
    for (unsigned i = 0; i < shown_.num_rects; ++i)
        if (shown_.rects[i]->type == SUBTITLE_BITMAP) DrawRect(frame, *shown_.rects[i]);
}

}  // namespace kestrava::dvd
