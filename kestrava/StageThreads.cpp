/*
 * Runs each stage on a thread of its own, all sharing one stop source. A stage's first exception
 * is kept under the mutex and stops every stage. Join and the destructor both wait for all the
 * threads.
 */
#include "StageThreads.h"

namespace kestrava {

StageThreads::~StageThreads() {
    RequestStop();
    JoinAll();
}

void StageThreads::Start(std::function<void(std::stop_token)> stage) {
    threads_.emplace_back([this, stage = std::move(stage)] {
        try {
            stage(stop_.get_token());
        } catch (...) {
            {
                std::lock_guard lock(mutex_);
                // Only the first failure is kept; later ones are dropped.
                if (!failure_) failure_ = std::current_exception();
            }
            RequestStop();
        }
    });
}

void StageThreads::Join() {
    JoinAll();
    std::lock_guard lock(mutex_);
    if (failure_) std::rethrow_exception(failure_);
}

void StageThreads::JoinAll() {
    for (std::thread& thread : threads_)
        if (thread.joinable()) thread.join();
    threads_.clear();
}

}  // namespace kestrava
