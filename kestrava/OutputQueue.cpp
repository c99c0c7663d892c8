/*
 * Feeds frames from the filtering threads to the output thread through lanes guarded by one mutex.
 * Every change notifies all waiters on a single condition_variable_any, which also watches stop
 * tokens. Push blocks while its lane is full, and End marks a lane finished. Pop waits until
 * EarliestKnown holds, then takes the frame that starts first across all lanes.
 */
#include "OutputQueue.h"

#include <algorithm>

namespace kestrava {

OutputQueue::OutputQueue(const std::vector<std::size_t>& depths) : lanes_(depths.size()) {
    for (std::size_t lane = 0; lane < depths.size(); ++lane) lanes_[lane].depth = depths[lane];
}

bool OutputQueue::Push(std::size_t lane, Frame frame, double seconds, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    Lane& queued = lanes_[lane];
    // Waits for room while watching the stop token; a stop before room appears returns false, and
    // the frame is destroyed unqueued.
    if (!changed_.wait(lock, stop, [&] { return !queued.Full(); })) return false;
    queued.frames.push_back(TimedFrame{lane, std::move(frame), seconds});
    changed_.notify_all();
    return true;
}

void OutputQueue::End(std::size_t lane) {
    std::lock_guard lock(mutex_);
    lanes_[lane].ended = true;
    changed_.notify_all();
}

std::optional<TimedFrame> OutputQueue::Pop(std::chrono::milliseconds patience, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    // Gives up when patience runs out or a stop is requested, even if the predicate happens to
    // hold.
    if (!changed_.wait_for(lock, stop, patience, [this] { return EarliestKnown(); }) || stop.stop_requested())
        return std::nullopt;
    Lane* earliest = nullptr;
    // Strict less-than lets the first lane win ties. For example, with a video front at 1.00 s and
    // an audio front at 0.98 s, the audio frame goes first.
    for (Lane& lane : lanes_)
        if (!lane.frames.empty() && (!earliest || lane.frames.front().seconds < earliest->frames.front().seconds))
            earliest = &lane;
    // Reached when every lane has ended and is empty: the predicate held, but there is nothing to
    // take.
    if (!earliest) return std::nullopt;
    std::optional<TimedFrame> frame(std::move(earliest->frames.front()));
    earliest->frames.pop_front();
    // Wakes a filtering thread that may be blocked on the lane just drained.
    changed_.notify_all();
    return frame;
}

bool OutputQueue::Finished() {
    std::lock_guard lock(mutex_);
    return AllHandedOver();
}

bool OutputQueue::EarliestKnown() const {
    const bool oneFull = std::any_of(lanes_.begin(), lanes_.end(), [](const Lane& lane) { return lane.Full(); });
    const bool eachHolds = std::all_of(lanes_.begin(), lanes_.end(), [](const Lane& lane) { return lane.ended || !lane.frames.empty(); });
    return oneFull || eachHolds;
}

bool OutputQueue::AllHandedOver() const {
    return std::all_of(lanes_.begin(), lanes_.end(), [](const Lane& lane) { return lane.ended && lane.frames.empty(); });
}

}  // namespace kestrava
