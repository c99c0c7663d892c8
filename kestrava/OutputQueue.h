// The filtered frames of every lane (one per chosen stream) on their way to
// the output thread, handed over earliest first, so the encoders and the
// muxer behind them are fed in timestamp order. Each lane holds a few
// frames at most, its depth. The earliest frame is known once every lane
// that has not ended holds one; when a lane is full while another has none
// yet (a source whose sound lies far from its pictures), the full one goes
// on instead of waiting, so the run never stalls and the muxer's own
// interleaving puts those few packets in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>
#include <vector>

#include "AvHandles.h"

namespace kestrava {

struct TimedFrame {
    std::size_t lane;
    Frame frame;
    double seconds;  // when the frame starts, from the start of the span
};

class OutputQueue {
public:
    // One lane per entry of `depths`.
    explicit OutputQueue(const std::vector<std::size_t>& depths);
    OutputQueue(const OutputQueue&) = delete;
    OutputQueue& operator=(const OutputQueue&) = delete;

    // The thread filtering `lane`: blocks while that lane is full. False, with the frame dropped, when the stop came first.
    bool Push(std::size_t lane, Frame frame, double seconds, std::stop_token stop);
    // The thread filtering `lane`: no frame follows.
    void End(std::size_t lane);

    // The output thread: the earliest frame, waiting at most `patience` for
    // it to be known. Nothing when it is not known by then, when the stop
    // came first, or when every lane has ended and handed over all its
    // frames (Finished).
    std::optional<TimedFrame> Pop(std::chrono::milliseconds patience, std::stop_token stop);
    bool Finished();

private:
    struct Lane {
        std::size_t depth = 0;
        std::deque<TimedFrame> frames;
        bool ended = false;
        bool Full() const { return frames.size() >= depth; }
    };

    // With the lock held.
    bool EarliestKnown() const;
    bool AllHandedOver() const;

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::vector<Lane> lanes_;
};

}  // namespace kestrava
