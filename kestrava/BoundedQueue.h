// A queue of a few items between two threads of the pipeline. The producer
// waits while it is full and the consumer while it is empty, so a fast stage
// runs at most `capacity` items ahead of a slow one and memory stays flat;
// both give up at once when the run's stop is requested. Any thread may push
// or pop; the pipeline has one producer and one consumer per queue.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <stop_token>

namespace kestrava {

template <typename T>
class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity) : capacity_(capacity) {}
    BoundedQueue(const BoundedQueue&) = delete;
    BoundedQueue& operator=(const BoundedQueue&) = delete;

    // Blocks while the queue is full. False, with `item` dropped, when the
    // stop came first.
    bool Push(T item, std::stop_token stop) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [this] { return items_.size() < capacity_; })) return false;
        items_.push_back(std::move(item));
        changed_.notify_all();
        return true;
    }

    // Blocks while the queue is empty. Nothing when the stop came first.
    std::optional<T> Pop(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        if (!changed_.wait(lock, stop, [this] { return !items_.empty(); })) return std::nullopt;
        std::optional<T> item(std::move(items_.front()));
        items_.pop_front();
        changed_.notify_all();
        return item;
    }

private:
    const std::size_t capacity_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<T> items_;
};

}  // namespace kestrava
