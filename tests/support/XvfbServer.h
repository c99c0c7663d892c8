// A private X server (Xvfb) on a free display number, for tests that need a
// real window. It ends with the object. Also a plain Xlib window filled with
// a colour, whose pixels the test can read back.
#pragma once

#include "BackgroundProcess.h"

#include <cstdint>
#include <memory>
#include <string>

// Xlib stays out of this header: its macros clash with the test framework.
struct _XDisplay;

namespace testing_support {

class XvfbServer {
public:
    XvfbServer();
    // ":N", or empty when the server did not start.
    const std::string& Display() const { return display_; }

private:
    std::unique_ptr<BackgroundProcess> server_;
    std::string display_;
};

class TestWindow {
public:
    // A mapped top-level window of the given size whose background is `rgb`,
    // on `display` only: none (not Valid) when it is empty or unreachable.
    TestWindow(const std::string& display, int width, int height, std::uint32_t rgb);
    ~TestWindow();
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    bool Valid() const { return window_ != 0; }
    unsigned long Id() const { return window_; }
    // Pixels of the window whose colour is not `rgb`.
    int PixelsOtherThan(std::uint32_t rgb);

private:
    _XDisplay* connection_ = nullptr;
    unsigned long window_ = 0;   // an X11 Window id
    int width_;
    int height_;
};

}  // namespace testing_support
