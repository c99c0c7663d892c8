// What the tests of the real program on a private X server share: the
// window's title, waiting for a condition, and finding the window.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "Subprocess.h"

namespace program_testing {

inline constexpr char kWindowTitle[] = "Vintra Video To MP4 Converter";

inline bool WaitUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

// The id of the visible window named exactly `name` on `display`, or empty.
inline std::string FindWindow(const std::string& display, const std::string& name) {
    const auto found =
        testing_support::Run({"xdotool", "search", "--onlyvisible", "--name", "^" + name + "$"}, {{"DISPLAY", display}});
    return found.out.substr(0, found.out.find('\n'));
}

}  // namespace program_testing
