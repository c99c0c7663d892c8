// The command line's terminal: whether a standard stream is one, and Ctrl+C
// taken as a request instead of the end of the process.
#pragma once

#include <signal.h>

#include <chrono>

namespace platform {

// True when the descriptor (0 standard input, 1 standard output) is a terminal.
bool IsTerminal(int fd);

// Blocks SIGINT in the calling thread for the life of the object, so Ctrl+C
// no longer ends the process: threads started meanwhile and the programs
// they start inherit the block (an engine keeps running until it is asked to
// stop), and Wait reports each Ctrl+C instead. A Ctrl+C still pending when
// the object goes is dropped, then the old mask comes back.
// Threads: create, use and destroy on one thread.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    // Waits at most `timeout`; true when Ctrl+C was pressed.
    bool Wait(std::chrono::milliseconds timeout);

private:
    sigset_t interrupt_;
    sigset_t previousMask_;
};

}  // namespace platform
