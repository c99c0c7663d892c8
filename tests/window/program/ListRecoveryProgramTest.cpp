// The converter program killed with SIGKILL and started again: the list it
// had is offered back, and taking the offer restores it.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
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

// The caption of the program's message boxes.
constexpr char kBoxCaption[] = "zelvane";

using program_testing::kWindowTitle;
using program_testing::WaitUntil;

class ListRecoveryProgramTest : public ::testing::Test {
protected:
    std::string FindWindow(const std::string& name) { return program_testing::FindWindow(server.Display(), name); }

    std::map<std::string, std::string> Environment() const {
        return {{"DISPLAY", server.Display()},
                {"QT_QPA_PLATFORM", "xcb"},
                {"ZELVANE_HOME", home.Path().string()},
                {"XDG_VIDEOS_DIR", output.Path().string()},
                // The desktop's services stay out of reach.
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()},
                {"DBUS_SYSTEM_BUS_ADDRESS", "unix:path=" + (home / "no-bus").string()}};
    }

    // The count of Jobs of the kept list; -1 while there is none.
    std::int64_t KeptJobs() const {
        std::ifstream file(home / "kept-list.vpt", std::ios::binary);
        std::uint32_t count = 0;
        if (!file.read(reinterpret_cast<char*>(&count), sizeof count)) return -1;
        return count;
    }

    testing_support::XvfbServer server;
    testing_support::TempFolder home;
    testing_support::TempFolder media;
    testing_support::TempFolder output;
};

TEST_F(ListRecoveryProgramTest, KilledAndStartedAgainTheProgramOffersItsListBack) {
    ASSERT_FALSE(server.Display().empty()) << "Xvfb did not start";
    const fs::path clip = testing_support::MakeClip(
        media.Path(), {.fileName = "clip.avi", .outputOptions = {"-c:v", "mpeg4", "-c:a", "pcm_s16le"}, .seconds = 1.0});
    {
        testing_support::BackgroundProcess first({ZELVANE_PROGRAM, clip.string()}, Environment());
        ASSERT_TRUE(first.Started());
        ASSERT_TRUE(WaitUntil([&] { return KeptJobs() == 1; }, 90s)) << "the list was never kept";
        EXPECT_TRUE(fs::exists(home / "window-running"));
        first.Signal(SIGKILL);
        ASSERT_TRUE(first.Wait(std::chrono::milliseconds(10000)).has_value());
    }

    testing_support::BackgroundProcess second({ZELVANE_PROGRAM}, Environment());
    ASSERT_TRUE(second.Started());
    std::string box;
    ASSERT_TRUE(WaitUntil([&] { return !(box = FindWindow(kBoxCaption)).empty(); }, 60s)) << "no offer";
    EXPECT_EQ(KeptJobs(), 1) << "the kept list stays as it was while the offer waits";

    // Yes is the box's default button.
    const auto answered = testing_support::Run(
        {"xdotool", "windowfocus", "--sync", box, "key", "--clearmodifiers", "Return"}, {{"DISPLAY", server.Display()}});
    ASSERT_EQ(answered.exitCode, 0) << answered.err;
    ASSERT_TRUE(WaitUntil([&] { return FindWindow(kBoxCaption).empty(); }, 30s)) << "the offer was not answered";
    ASSERT_FALSE(FindWindow(kWindowTitle).empty());
    // The restored list is kept again as the window's own: a declined offer
    // would have left an empty one.
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(KeptJobs(), 1);
    EXPECT_TRUE(second.Running());
}

}  // namespace
