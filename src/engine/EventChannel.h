// A channel of typed events from the core to its front ends: the core
// publishes, the front ends subscribe. Listeners are called one at a time, in
// the order the events were published, on the publishing thread; a front end
// with a thread of its own (the window) moves them there itself.
//
// Threads: Subscribe before the first event may flow (on the thread that
// owns the channel); Publish from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

template <typename Event>
class EventChannel {
public:
    using Listener = std::function<void(const Event&)>;

    void Subscribe(Listener listener) {
        std::lock_guard lock(mutex_);
        listeners_.push_back(std::move(listener));
    }

    void Publish(const Event& event) {
        std::lock_guard lock(mutex_);
        for (const Listener& listener : listeners_) listener(event);
    }

private:
    // Recursive: a listener on the publishing thread may cause another event.
    std::recursive_mutex mutex_;
    std::vector<Listener> listeners_;
};

}  // namespace engine
