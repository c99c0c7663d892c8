// The converter program on a private X server with the real engine: started
// with a clip, a click on Convert converts it and the end of run is shown.
// The pointer is moved and clicked with xdotool.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "BackgroundProcess.h"
#include "MediaFixtures.h"
#include "ProgramWindow.h"
#include "Subprocess.h"
#include "TempFolder.h"
#include "XvfbServer.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The Convert button's centre in the window.
constexpr int kConvertX = (219 + 284) / 2, kConvertY = (42 + 106) / 2;

using program_testing::kWindowTitle;
using program_testing::WaitUntil;

class WindowProgramTest : public ::testing::Test {
protected:
    std::string NoBus() const { return "unix:path=" + (home / "no-bus").string(); }

    std::string FindWindow(const std::string& name) { return program_testing::FindWindow(server.Display(), name); }

    void ClickAt(const std::string& window, int x, int y) {
        const auto clicked =
            testing_support::Run({"xdotool", "mousemove", "--window", window, std::to_string(x), std::to_string(y),
                                  "sleep", "0.2", "click", "1"},
                                 {{"DISPLAY", server.Display()}});
        ASSERT_EQ(clicked.exitCode, 0) << clicked.err;
    }

    testing_support::XvfbServer server;
    testing_support::TempFolder home;
    testing_support::TempFolder media;
    testing_support::TempFolder output;
};

TEST_F(WindowProgramTest, StartedWithAClipAClickOnConvertMakesAnMp4AndSaysComplete) {
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    const fs::path clip = testing_support::MakeClip(
        media.Path(), {.fileName = "clip.avi", .outputOptions = {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}, .seconds = 2.0});

    testing_support::BackgroundProcess program(
        {ZELVANE_PROGRAM, clip.string()}, {{"DISPLAY", server.Display()},
                                           {"QT_QPA_PLATFORM", "xcb"},
                                           {"ZELVANE_HOME", home.Path().string()},
                                           {"XDG_VIDEOS_DIR", output.Path().string()},
                                           // The desktop's services stay out of reach.
                                           {"DBUS_SESSION_BUS_ADDRESS", NoBus()},
                                           {"DBUS_SYSTEM_BUS_ADDRESS", NoBus()}});
    ASSERT_TRUE(program.Started());
    std::string window;
    ASSERT_TRUE(WaitUntil([&] { return !(window = FindWindow(kWindowTitle)).empty(); }, 60s))
        << "the window never showed";
    // The row is there once the start-up's identify run is over; the engine's
    // exchange file of it tells when.
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(home / "videoinfo.dat"); }, 60s)) << "the clip was never identified";
    std::this_thread::sleep_for(500ms);

    ClickAt(window, kConvertX, kConvertY);
    const fs::path mp4 = output / "clip.mp4";
    // The end of run is a message box captioned with the program's name.
    std::string box;
    ASSERT_TRUE(WaitUntil([&] { return !(box = FindWindow("zelvane")).empty(); }, 180s))
        << "no end-of-run message";
    ASSERT_TRUE(fs::exists(mp4));
    const testing_support::MediaFacts facts = testing_support::Probe(mp4);
    EXPECT_NE(facts.formatName.find("mp4"), std::string::npos) << facts.formatName;
    ASSERT_TRUE(facts.video.has_value());
    EXPECT_NEAR(facts.duration, 2.0, 0.3);
    EXPECT_TRUE(program.Running()) << "the program waits for the message to be answered";
}

}  // namespace
