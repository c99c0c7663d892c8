#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/EndRequests.h"

namespace {

// SIGTERM and SIGHUP sent to the process end nothing at once: each reaches
// the watch's callback, on the watch's thread, so the window can stop its
// engine before it ends.
TEST(EndRequestWatchTest, SigtermAndSighupReachTheCallbackInsteadOfEndingTheProcess) {
    sigset_t before;
    pthread_sigmask(SIG_SETMASK, nullptr, &before);
    std::atomic<int> last{0};
    std::atomic<int> count{0};
    {
        platform::EndRequestWatch watch;
        watch.Start([&](int signal) {
            last = signal;
            ++count;
        });
        for (const int signal : {SIGTERM, SIGHUP}) {
            const int expected = count + 1;
            ::kill(::getpid(), signal);
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (count < expected && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            EXPECT_EQ(last, signal);
        }
        watch.Stop();
    }
    EXPECT_EQ(count, 2);
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
}

}  // namespace
