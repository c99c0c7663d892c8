/*
 * Shifts packet timestamps only for formats flagged AVFMT_TS_DISCONT. Follow keeps each stream's
 * last dts and its expected next dts in AV_TIME_BASE units. A single shift, shared by all streams,
 * absorbs every detected jump. Restart clears that state after a seek.
 */
#include "TimestampContinuity.h"

#include <cstdlib>

namespace kestrava {
namespace {

constexpr std::int64_t kLargestBackStep = AV_TIME_BASE / 10;
constexpr std::int64_t kLargestJump = 10LL * AV_TIME_BASE;

}  // namespace

TimestampContinuity::TimestampContinuity(const AVFormatContext& format)
    : followed_(format.iformat && (format.iformat->flags & AVFMT_TS_DISCONT)) {}

void TimestampContinuity::Restart() {
    shift_ = 0;
    clocks_.clear();
}

void TimestampContinuity::Follow(const AVFormatContext& format, AVPacket& packet) {
    if (!followed_ || packet.stream_index < 0) return;
    const AVRational timeBase = format.streams[packet.stream_index]->time_base;
    if (clocks_.size() <= static_cast<std::size_t>(packet.stream_index)) clocks_.resize(packet.stream_index + 1);
    StreamClock& clock = clocks_[packet.stream_index];

    if (packet.dts != AV_NOPTS_VALUE) {
        const std::int64_t dts = av_rescale_q(packet.dts, timeBase, AV_TIME_BASE_Q) + shift_;
        if (clock.nextDts != AV_NOPTS_VALUE) {
            const std::int64_t step = dts - clock.nextDts;
            // A jump is undone by taking its step off the shared shift. Example in AV_TIME_BASE
            // units: expected next dts 5,000,000 and new dts 100,000 give a step of -4,900,000.
            // shift_ then grows by 4,900,000, and this packet lands at 5,000,000.
            if (dts + kLargestBackStep < clock.lastDts || std::llabs(step) > kLargestJump) shift_ -= step;
        }
    }
    const std::int64_t shift = av_rescale_q(shift_, AV_TIME_BASE_Q, timeBase);
    if (packet.dts != AV_NOPTS_VALUE) packet.dts += shift;
    if (packet.pts != AV_NOPTS_VALUE) packet.pts += shift;
    if (packet.dts == AV_NOPTS_VALUE) return;
    clock.lastDts = av_rescale_q(packet.dts, timeBase, AV_TIME_BASE_Q);
    clock.nextDts = clock.lastDts + av_rescale_q(packet.duration, timeBase, AV_TIME_BASE_Q);
}

}  // namespace kestrava
