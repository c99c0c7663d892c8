#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "BackgroundProcess.h"
#include "FileText.h"
#include "TempFolder.h"
#include "XvfbServer.h"
#include "platform/ProcessEnumerator.h"

namespace {

using testing_support::ReadText;

constexpr auto kPatience = std::chrono::seconds(20);

// Polls `done` until it holds or the patience runs out.
bool Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

struct ShownWindow {
    std::string title;
    int x, y, width, height;
};

// A connection held for the whole test: an X server resets when its last
// client leaves, and a program connecting during such a reset is refused.
using XConnection = std::unique_ptr<Display, int (*)(Display*)>;

XConnection Connect(const std::string& display) { return XConnection(XOpenDisplay(display.c_str()), XCloseDisplay); }

// The mapped top-level windows (no window manager runs, so they are the
// root's children).
std::vector<ShownWindow> ShownWindows(Display* connection) {
    std::vector<ShownWindow> shown;
    Window root = DefaultRootWindow(connection), parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(connection, root, &root, &parent, &children, &count)) return shown;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(connection, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        char* name = nullptr;
        XFetchName(connection, children[i], &name);
        shown.push_back({name ? name : "", attributes.x, attributes.y, attributes.width, attributes.height});
        if (name) XFree(name);
    }
    if (children) XFree(children);
    return shown;
}

int CountTitled(const std::vector<ShownWindow>& windows, const std::string& title) {
    return static_cast<int>(std::ranges::count(windows, title, &ShownWindow::title));
}

// Whether some process holds a flock on `file`, read from /proc/locks so the
// test never takes (and so never steals) the lock itself.
bool FlockHeldOn(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    const std::string inodeField = ":" + std::to_string(info.st_ino) + " ";
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);)
        if (line.find("FLOCK") != std::string::npos && line.find(inodeField) != std::string::npos) return true;
    return false;
}

// The real program, started the way a user starts it (on the offscreen
// platform): the first start writes the settings file and holds the
// single-instance lock while its window is open.
TEST(ProgramStartTest, FirstStartWritesTheSettingsAndHoldsTheLock) {
    testing_support::TempFolder home;
    const std::string videos = (home / "Videos").string();
    testing_support::BackgroundProcess program(
        {ZELVANE_PROGRAM},
        {{"ZELVANE_HOME", home.Path().string()}, {"XDG_VIDEOS_DIR", videos}, {"QT_QPA_PLATFORM", "offscreen"}});
    ASSERT_TRUE(program.Started());

    ASSERT_TRUE(Eventually([&] { return FlockHeldOn(home / "zelvane.lock") || !program.Running(); }));
    ASSERT_TRUE(program.Running()) << "the program ended instead of showing its window";
    EXPECT_EQ(ReadText(home / "zelvane5.ini"),
              "[GENERAL]\nOverWriteType=1\nOutputPath=" + videos + "\nConversionsAtOnce=0\n");
    EXPECT_TRUE(program.Running());
}

constexpr char kMainTitle[] = "Vintra Video To MP4 Converter";

// On a real X server: the first copy shows its main window centred; a second
// copy shows only its message box (captioned with the program's name) and
// no main window of its own.
TEST(ProgramStartTest, SecondCopyShowsOnlyTheExitMessage) {
    testing_support::XvfbServer server;
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    XConnection connection = Connect(server.Display());
    ASSERT_TRUE(connection);
    testing_support::TempFolder home;
    const std::map<std::string, std::string> environment = {
        {"ZELVANE_HOME", home.Path().string()}, {"DISPLAY", server.Display()}, {"QT_QPA_PLATFORM", "xcb"}};

    testing_support::BackgroundProcess first({ZELVANE_PROGRAM}, environment);
    ASSERT_TRUE(Eventually([&] { return CountTitled(ShownWindows(connection.get()), kMainTitle) == 1; }))
        << "the first copy showed no main window";
    ASSERT_TRUE(Eventually([&] { return FlockHeldOn(home / "zelvane.lock"); }));
    for (const auto& window : ShownWindows(connection.get())) {
        if (window.title != kMainTitle) continue;
        EXPECT_EQ(window.width, 720);
        EXPECT_EQ(window.height, 540);
        // Centred on the private server's 1024 x 768 screen.
        EXPECT_EQ(window.x, (1024 - 720) / 2);
        EXPECT_EQ(window.y, (768 - 540) / 2);
    }

    testing_support::BackgroundProcess second({ZELVANE_PROGRAM}, environment);
    ASSERT_TRUE(Eventually([&] { return CountTitled(ShownWindows(connection.get()), "zelvane") == 1; }))
        << "the second copy showed no message box";
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(CountTitled(ShownWindows(connection.get()), kMainTitle), 1);
    EXPECT_TRUE(first.Running());
}

// SIGTERM, SIGHUP or SIGKILL of the window while its engine works (here an
// identify run that hangs): the engine does not go on alone, and a request
// to end lets the window end with 128 + the signal's number.
TEST(ProgramStartTest, EndingTheWindowEndsItsEngine) {
    for (const int signal : {SIGTERM, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(signal);
        testing_support::TempFolder home;
        const std::filesystem::path engine = home / "engine" / "kestrava";
        std::filesystem::create_directories(engine.parent_path());
        std::filesystem::copy_file(FAKE_ENGINE, engine);
        const std::filesystem::path source = home / "hang.avi";
        std::ofstream(source) << "hang\n";
        testing_support::BackgroundProcess program(
            {ZELVANE_PROGRAM, source.string()},
            {{"ZELVANE_HOME", home.Path().string()}, {"ZELVANE_ENGINE", engine.string()},
             {"QT_QPA_PLATFORM", "offscreen"}});
        ASSERT_TRUE(Eventually([&] { return platform::IsProcessRunning(engine.string()); }));

        program.Signal(signal);
        const std::optional<int> exitCode = program.Wait(std::chrono::seconds(20));
        ASSERT_TRUE(exitCode);
        if (signal != SIGKILL) {
            EXPECT_EQ(*exitCode, 128 + signal);
        }
        EXPECT_TRUE(Eventually([&] { return !platform::IsProcessRunning(engine.string()); }));
    }
}

// A second start with files hands them to the running window, which adds
// them as its own command line would (it has the engine identify each), and
// ends with status 0 without a window or a box of its own.
TEST(ProgramStartTest, ASecondStartHandsItsFilesToTheRunningWindow) {
    testing_support::TempFolder home;
    const std::filesystem::path engine = home / "engine" / "kestrava";
    std::filesystem::create_directories(engine.parent_path());
    std::filesystem::copy_file(FAKE_ENGINE, engine);
    const std::filesystem::path source = home / "handed over.avi";
    std::ofstream(source) << "60 640 480\n";
    const std::map<std::string, std::string> environment{{"ZELVANE_HOME", home.Path().string()},
                                                         {"ZELVANE_ENGINE", engine.string()},
                                                         {"QT_QPA_PLATFORM", "offscreen"}};
    testing_support::BackgroundProcess first({ZELVANE_PROGRAM}, environment);
    ASSERT_TRUE(Eventually([&] { return FlockHeldOn(home / "zelvane.lock") || !first.Running(); }));
    ASSERT_TRUE(first.Running());
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(home / "zelvane.socket"); }));

    testing_support::BackgroundProcess second({ZELVANE_PROGRAM, source.string()}, environment);
    const std::optional<int> exitCode = second.Wait(std::chrono::seconds(20));
    ASSERT_TRUE(exitCode) << "the second start waits on a box instead of handing its files over";
    EXPECT_EQ(*exitCode, 0);
    EXPECT_TRUE(Eventually([&] {
        const std::string runs = ReadText(home / "engine_runs.txt");
        return runs.find("-identify") != std::string::npos && runs.find(source.string()) != std::string::npos;
    })) << ReadText(home / "engine_runs.txt");
    EXPECT_TRUE(first.Running());
}

}  // namespace
