// The command line's terminal: whether a standard stream is one, and Ctrl+C
// taken as a request instead of the end of the process.
#pragma once

#include <signal.h>

#include <chrono>

namespace platform {

// True when the descriptor (0 standard input, 1 standard output) is a terminal.
bool IsTerminal(int fd);

// Blocks SIGINT, SIGTERM and SIGHUP in the calling thread for the life of
// the object, so neither Ctrl+C nor a request to end ends the process at
// once: threads started meanwhile inherit the block, and Wait reports each
// such signal instead, so the caller can stop its engine first. Programs
// those threads start keep SIGINT blocked (an engine keeps running until it
// is asked to stop) and get the other two (SpawnProcess). A signal still
// pending when the object goes is dropped, then the old mask comes back.
// Threads: create, use and destroy on one thread.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Waits at most `timeout`; true when Ctrl+C was pressed or the process
    // was asked to end.
    bool Wait(std::chrono::milliseconds timeout);

private:
    sigset_t interrupt_;
    sigset_t previousMask_;
};

}  // namespace platform
