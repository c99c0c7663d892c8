/*
 * Blocks the three signals and keeps the old mask; Wait takes each one with sigtimedwait, and the
 * destructor restores the mask.
 */
#include "platform/Terminal.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace platform {

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

InterruptWatch::InterruptWatch() {
    sigemptyset(&interrupt_);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&interrupt_, signal);
    pthread_sigmask(SIG_BLOCK, &interrupt_, &previousMask_);
}

InterruptWatch::~InterruptWatch() {
    // A zero timeout only polls, so this loops until nothing is pending; otherwise restoring the
    // mask would deliver the signal at once.
    while (Wait(std::chrono::milliseconds(0))) {
    }
    pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

bool InterruptWatch::Wait(std::chrono::milliseconds timeout) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(timeout);
    // For example, 1500 ms splits into 1 s and 500000000 ns.
    const timespec wait{static_cast<time_t>(seconds.count()),
                        static_cast<long>(std::chrono::nanoseconds(timeout - seconds).count())};
    int signal;
    do {
        signal = ::sigtimedwait(&interrupt_, nullptr, &wait);
    } while (signal < 0 && errno == EINTR);
    return signal > 0;
}

}  // namespace platform
