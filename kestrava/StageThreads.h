// The threads of one pipeline run: each stage runs on a thread of its own
// until its work is done or the run's stop is requested. The first stage
// that fails requests the stop for all, and its error becomes the run's, so
// a failure anywhere ends every stage and is reported once.
#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace kestrava {

class StageThreads {
public:
    StageThreads() = default;
    // Requests the stop and waits for every stage.
    ~StageThreads();
    StageThreads(const StageThreads&) = delete;
    StageThreads& operator=(const StageThreads&) = delete;

    // The thread that owns this object: runs `stage` on a new thread with the
    // run's stop token. An exception leaving `stage` is kept and stops the run.
    void Start(std::function<void(std::stop_token)> stage);

    // Any thread.
    std::stop_token Token() const { return stop_.get_token(); }
    void RequestStop() { stop_.request_stop(); }

    // The owning thread: waits for every stage to return, then rethrows the
    // first failure, if any.
    void Join();

private:
    void JoinAll();

    std::stop_source stop_;
    std::mutex mutex_;
    std::exception_ptr failure_;  // the first; guarded by mutex_
    std::vector<std::thread> threads_;
};

}  // namespace kestrava
