/*
 * Starts a private Xvfb that picks its own display number and reports it through a pipe, and opens
 * a plain Xlib window on a given display so a test can count the pixels that differ from a colour.
 * XvfbServer reads the number from the pipe and turns it into ":N", leaving Display() empty on any
 * failure. TestWindow keeps its connection and window id from construction to destruction, and
 * PixelsOtherThan reads the window back through that same connection.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace testing_support {
namespace {

// Reads the display number Xvfb writes to its -displayfd descriptor.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd wait{fd, POLLIN, 0};
    char c;
    while (poll(&wait, 1, 10000) > 0 && read(fd, &c, 1) == 1 && c != '\n') number += c;
    return number;
}

}  // namespace

XvfbServer::XvfbServer() {
    int fds[2];
    // Without a pipe no server is started and the display stays empty.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    // The screen holds the whole main window (720 x 540).
    server_ = std::make_unique<BackgroundProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-noreset", "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
        std::map<std::string, std::string>{}, fds[1]);
    // Closes this process's copy of the write end, so if Xvfb exits without writing, poll reports
    // hang-up and the read loop ends at once instead of waiting.
    close(fds[1]);
    std::string number = ReadDisplayNumber(fds[0]);
    close(fds[0]);
    // A number "12" gives ":12"; an empty one leaves Display() empty, which TestWindow treats as
    // no window.
    if (!number.empty()) display_ = ":" + number;
}

TestWindow::TestWindow(const std::string& display, int width, int height, std::uint32_t rgb)
    : width_(width), height_(height) {
    // Xlib reads an empty name as "the display in $DISPLAY".
    if (display.empty()) return;
    connection_ = XOpenDisplay(display.c_str());
    if (!connection_) return;
    int screen = DefaultScreen(connection_);
    window_ = XCreateSimpleWindow(connection_, RootWindow(connection_, screen), 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), 0, rgb, rgb);
    XMapWindow(connection_, window_);
    // Waits until the server has processed the create and map requests, so the window exists
    // before the constructor returns.
    XSync(connection_, False);
}

TestWindow::~TestWindow() {
    if (!connection_) return;
    if (window_) XDestroyWindow(connection_, window_);
    XCloseDisplay(connection_);
}

int TestWindow::PixelsOtherThan(std::uint32_t rgb) {
    // Makes the server process every request made so far before the image is taken.
    XSync(connection_, False);
    XImage* image = XGetImage(connection_, window_, 0, 0, static_cast<unsigned>(width_),
                              static_cast<unsigned>(height_), AllPlanes, ZPixmap);
    // An image that cannot be read counts as zero differing pixels.
    if (!image) return 0;
    int count = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if ((XGetPixel(image, x, y) & 0xffffff) != rgb) ++count;
    XDestroyImage(image);
    return count;
}

}  // namespace testing_support
