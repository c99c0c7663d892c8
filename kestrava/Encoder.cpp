/*
 * Builds and opens the video and audio encoders. For video it picks libx264 with the baseline
 * profile, or mpeg4 in the simple profile at a level chosen by picture size, and then lets the
 * request's settings override those choices. For audio it fits the plan to the sample rate and
 * sample format the codec supports, and it reports the codec's fixed frame size. Send and Receive
 * pass frames in and packets out, and they treat EAGAIN and the end of the stream as no packet.
 */
#include "Encoder.h"

#include <cstdlib>
#include <string>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include "contract/CodecSettings.h"
#include "EncoderSettings.h"
#include "contract/EngineError.h"

namespace kestrava {
namespace {

struct Mpeg4Level {
    int macroblocks;  // largest picture of the level
    int level;
};
// Simple-profile levels by picture size (QCIF, CIF, 640x480, 720x576).
constexpr Mpeg4Level kMpeg4Levels[] = {{99, 1}, {396, 3}, {1200, 4}, {1620, 5}};
constexpr int kMpeg4TopLevel = 6;

int SimpleProfileLevel(int width, int height) {
    // Rounds each dimension up to 16-pixel macroblocks: 640x480 gives 40*30 = 1200, which is level
    // 4; 1280x720 gives 80*45 = 3600, which is past every row, so it is level 6.
    const int macroblocks = ((width + 15) / 16) * ((height + 15) / 16);
    for (const Mpeg4Level& row : kMpeg4Levels)
        if (macroblocks <= row.macroblocks) return row.level;
    return kMpeg4TopLevel;
}

const AVCodec* FindEncoder(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) Fail(std::string("the ") + name + " encoder is not available");
    return codec;
}

CodecContext Allocate(const AVCodec* codec, bool globalHeader) {
    CodecContext context(avcodec_alloc_context3(codec));
    if (!context) Fail("out of memory");
    // Zero leaves the thread count to the library; ForVideo overwrites it with the planned count.
    context->thread_count = 0;
    if (globalHeader) context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return context;
}

// A failed open clears the context's codec, so the name is taken beforehand.
void Open(AVCodecContext& context, Dictionary& options) {
    const AVCodec& codec = *context.codec;
    const int result = avcodec_open2(&context, &codec, options.Address());
    if (result < 0) Fail(std::string("cannot open the ") + codec.name + " encoder: " + AvErrorText(result));
}

// The supported rate nearest to `wanted`, or `wanted` when the encoder takes any.
int NearestSampleRate(const AVCodec& codec, int wanted) {
    if (!codec.supported_samplerates) return wanted;
    // Starts from the first listed rate and keeps a later one only if it is strictly closer, so a
    // tie keeps the earlier rate. For example, with 44100 listed before 48000 and 46050 wanted,
    // both are 1950 away, so 44100 is kept.
    int best = codec.supported_samplerates[0];
    for (const int* rate = codec.supported_samplerates; *rate; ++rate)
        if (std::abs(*rate - wanted) < std::abs(best - wanted)) best = *rate;
    return best;
}

}  // namespace

Encoder Encoder::ForVideo(const VideoEncoding& encoding, const VideoPlan& plan, bool globalHeader) {
    const bool h264 = encoding.codec == VideoCodec::H264;
    CodecContext context = Allocate(FindEncoder(h264 ? "libx264" : "mpeg4"), globalHeader);
    context->width = plan.width;
    context->height = plan.height;
    context->pix_fmt = plan.pixelFormat;
    context->sample_aspect_ratio = {1, 1};
    context->framerate = plan.frameRate;
    context->thread_count = plan.encoderThreads;
    context->time_base = plan.TimeBase();
    // This is only a default; ApplyVideoSettings runs afterwards, so a vbitrate setting overrides
    // it.
    context->bit_rate = kDefaultVideoKbits * 1000;
    // Small portable players decode neither B-frames nor more than these profiles.
    context->max_b_frames = 0;
    Dictionary options;
    if (h264) {
        options.Set("profile", "baseline");
    } else {
        context->profile = FF_PROFILE_MPEG4_SIMPLE;
        context->level = SimpleProfileLevel(plan.width, plan.height);
        context->thread_type = FF_THREAD_SLICE;
    }
    ApplyVideoSettings(encoding, *context, options);
    Open(*context, options);
    return Encoder(std::move(context));
}

Encoder Encoder::ForAudio(const AudioEncoding& encoding, AudioPlan& plan, bool globalHeader) {
    const AVCodec* codec = FindEncoder(encoding.codec == AudioCodec::Mp3 ? "libmp3lame" : "aac");
    CodecContext context = Allocate(codec, globalHeader);
    if (encoding.mono) plan.channels = 1;
    plan.sampleRate = NearestSampleRate(*codec, plan.sampleRate);
    // The codec's first listed format is used; a codec with no list keeps the planned format.
    plan.sampleFormat = codec->sample_fmts ? codec->sample_fmts[0] : plan.sampleFormat;
    context->sample_rate = plan.sampleRate;
    context->sample_fmt = plan.sampleFormat;
    av_channel_layout_default(&context->ch_layout, plan.channels);
    context->time_base = plan.TimeBase();
    context->bit_rate = encoding.bitRate;
    Dictionary options;
    if (encoding.codec == AudioCodec::Mp3) options.Set("joint_stereo", encoding.jointStereo ? 1 : 0);
    Open(*context, options);
    // Zero marks a codec that takes any frame size; otherwise the opened context's frame_size is
    // the sample count each frame must carry.
    plan.frameSize = (codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) ? 0 : context->frame_size;
    return Encoder(std::move(context));
}

void Encoder::Send(const AVFrame* frame) {
    CheckAv(avcodec_send_frame(context_.get(), frame), "cannot encode");
}

bool Encoder::Receive(AVPacket& packet) {
    const int result = avcodec_receive_packet(context_.get(), &packet);
    // EAGAIN means more frames are needed and AVERROR_EOF means a flush has finished; both report
    // no packet rather than an error.
    if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return false;
    CheckAv(result, "cannot encode");
    return true;
}

}  // namespace kestrava
