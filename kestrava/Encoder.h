// One encoder of the file output: opened from the request's settings and
// the planned stream, fed frames, drained of packets.
#pragma once

#include "AvHandles.h"
#include "Output.h"
#include "contract/Request.h"

namespace kestrava {

class Encoder {
public:
    // `globalHeader`: the container wants codec headers out of band (MP4).
    // Both throw EngineError naming the setting that cannot be used.
    static Encoder ForVideo(const VideoEncoding& encoding, const VideoPlan& plan, bool globalHeader);
    // May change the plan's sample rate, sample format and frame size to what
    // the encoder takes.
    static Encoder ForAudio(const AudioEncoding& encoding, AudioPlan& plan, bool globalHeader);

    // nullptr flushes.
    void Send(const AVFrame* frame);
    // Next packet; false when the encoder needs more frames or has ended.
    bool Receive(AVPacket& packet);

    const AVCodecContext& Context() const { return *context_; }

private:
    explicit Encoder(CodecContext context) : context_(std::move(context)) {}

    CodecContext context_;
};

}  // namespace kestrava
