// SIGTERM and SIGHUP taken as a request to end the window's process cleanly
// (its engine stopped first) instead of ending it at once.
#pragma once

#include <signal.h>

#include <atomic>
#include <functional>
#include <thread>

namespace platform {

// Blocks SIGTERM and SIGHUP in the constructing thread, so every thread it
// starts afterwards holds them back too; create it on the main thread before
// any other thread starts. Once Start is called, a thread of its own waits
// for them and calls `onRequest` with the signal's number, on that thread,
// for each one that comes. The programs this process starts get both
// signals again (SpawnProcess). Destroying the object stops its thread.
class EndRequestWatch {
public:
    EndRequestWatch();
    ~EndRequestWatch();
    EndRequestWatch(const EndRequestWatch&) = delete;
    EndRequestWatch& operator=(const EndRequestWatch&) = delete;

    void Start(std::function<void(int)> onRequest);
    // Ends the waiting thread; a signal that comes afterwards stays held back.
    void Stop();

private:
    sigset_t signals_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace platform
