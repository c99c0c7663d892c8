// Decodes one stream of the source, with the codec's own threads.
#pragma once

#include "AvHandles.h"

namespace kestrava {

class Decoder {
public:
    // `threads`: how many the codec may use (frame or slice threads, as it
    // supports); 0 lets it choose.
    Decoder(const AVStream& stream, int threads);

    // Hands over one packet (nullptr: end of stream). A damaged packet is
    // skipped; decoding goes on with the next.
    void Send(const AVPacket* packet);
    // Next decoded frame into `frame`; false when it needs more input or has
    // ended.
    bool Receive(AVFrame& frame);

    const AVCodecContext& Context() const { return *context_; }
    AVRational TimeBase() const { return timeBase_; }

private:
    CodecContext context_;
    AVRational timeBase_;
};

}  // namespace kestrava
