/*
 * Waits for SIGTERM and SIGHUP on a thread of its own. That thread wakes every tenth of a second
 * to look at stopping_, so Stop returns within about one period.
 */
#include "platform/EndRequests.h"

#include <ctime>

namespace platform {
namespace {

// How often the waiting thread looks whether it is to stop.
constexpr timespec kStopCheckPeriod{0, 100'000'000};

}  // namespace

EndRequestWatch::EndRequestWatch() {
    sigemptyset(&signals_);
    sigaddset(&signals_, SIGTERM);
    sigaddset(&signals_, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
}

EndRequestWatch::~EndRequestWatch() { Stop(); }

void EndRequestWatch::Stop() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
}

void EndRequestWatch::Start(std::function<void(int)> onRequest) {
    thread_ = std::thread([this, onRequest = std::move(onRequest)] {
        while (!stopping_) {
            const int signal = ::sigtimedwait(&signals_, nullptr, &kStopCheckPeriod);
            // A timeout or an interruption returns -1 and calls nothing.
            if (signal > 0) onRequest(signal);
        }
    });
}

}  // namespace platform
