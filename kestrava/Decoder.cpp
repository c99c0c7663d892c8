/*
 * Opens a decoder for one stream with frame and slice threading, then takes packets in and hands
 * frames out. Send and Receive raise no errors, so a rejected packet or frame is just passed over.
 */
#include "Decoder.h"

#include <string>

#include "contract/EngineError.h"

namespace kestrava {

Decoder::Decoder(const AVStream& stream, int threads) : timeBase_(stream.time_base) {
    const AVCodec* codec = avcodec_find_decoder(stream.codecpar->codec_id);
    if (!codec) Fail(std::string("no decoder for ") + avcodec_get_name(stream.codecpar->codec_id));
    context_.reset(avcodec_alloc_context3(codec));
    if (!context_) Fail("out of memory");
    CheckAv(avcodec_parameters_to_context(context_.get(), stream.codecpar), "cannot set up the decoder");
    context_->pkt_timebase = stream.time_base;
    context_->thread_count = threads;
    context_->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    const int result = avcodec_open2(context_.get(), codec, nullptr);
    if (result < 0) Fail(std::string("cannot open the ") + codec->name + " decoder: " + AvErrorText(result));
}

// The result is discarded, so a packet the decoder rejects is dropped and the next Send carries
// on.
void Decoder::Send(const AVPacket* packet) { avcodec_send_packet(context_.get(), packet); }

bool Decoder::Receive(AVFrame& frame) {
    // EAGAIN, the end, and a damaged frame alike: nothing to hand on now.
    return avcodec_receive_frame(context_.get(), &frame) >= 0;
}

}  // namespace kestrava
