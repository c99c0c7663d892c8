/*
 * Runs the built program as a separate process from its own copy in a test folder, with the
 * display variables removed so it sees no display unless a test gives one. Short runs go through
 * testing_support::Run and are checked by exit code and output. Runs that must be interrupted use
 * BackgroundProcess: the fake engine is scripted to hold on a source, the test polls for
 * engine_waiting.txt in the home folder to know the engine is busy, then sends a signal and checks
 * the exit code and the engine processes. The tests that call UseRealEngine build small clips and
 * probe the converted files.
 */
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <thread>

#include "BackgroundProcess.h"
#include "MediaFixtures.h"
#include "RunnerFixture.h"
#include "Subprocess.h"
#include "platform/ProcessEnumerator.h"

namespace fs = std::filesystem;
using namespace runner_testing;
using namespace std::chrono_literals;

namespace {

// The program as a user starts it: its own copy in a folder of the test, so
// it finds the engine placed beside it and no other test's engine.
class BatchProgramTest : public FakeEngineTest {
protected:
    BatchProgramTest() {
        fs::copy_file(ZELVANE_PROGRAM, program);
        // Unset returns the environment, so the three removals chain; a test that wants a display
        // passes it to Run explicitly.
        environment.Unset("DISPLAY").Unset("WAYLAND_DISPLAY").Unset("QT_QPA_PLATFORM");
    }

    // Puts the real engine beside the program instead of the fake one.
    void UseRealEngine() {
        // overwrite_existing lets the copy replace a file already at that name in the engine
        // folder.
        fs::copy_file(KESTRAVA_PROGRAM, engineFolder / "kestrava", fs::copy_options::overwrite_existing);
        environment.Unset("ZELVANE_ENGINE");
    }

    const fs::path program = engineFolder / "zelvane";
};

TEST_F(BatchProgramTest, HelpNeedsNoDisplay) {
    // Succeeding here with no display variables shows help is printed before any window is needed.
    const auto result = testing_support::Run({program.string(), "--help"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_NE(result.out.find("zelvane --batch"), std::string::npos);
}

TEST_F(BatchProgramTest, WithoutADisplayTheWindowSaysSoInOneLine) {
    // A plain file argument asks for the window, so with no display the program exits 2 and writes
    // only this line to standard error.
    const auto result = testing_support::Run({program.string(), Source("a.avi", 10)});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err,
              "zelvane: no display to open the window on; 'zelvane --batch FILE...' converts without one\n");
}

TEST_F(BatchProgramTest, CtrlCSigtermAndSighupStopTheRunAndTheEngine) {
    // Each signal gets a full round of its own; removing the marker files first keeps the wait
    // from seeing the previous round's engine.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        fs::remove(home / "engine_runs.txt");
        fs::remove(home / "engine_waiting.txt");
        const std::string a = Source("a.avi", 60);
        const std::string b = Source("b.avi", 60);
        Script({"hold a.avi"});
        testing_support::BackgroundProcess batch(
            {program.string(), "--batch", "--output-folder", output.Path().string(), a, b});
        // Polls every 10 ms for up to 20 seconds; the ASSERT below stops the round if the engine
        // never reached the held source.
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        while (!fs::exists(home / "engine_waiting.txt") && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(10ms);
        ASSERT_TRUE(fs::exists(home / "engine_waiting.txt")) << signal;

        ::kill(batch.Pid(), signal);
        // All three signals are expected to end the program with exit code 130.
        EXPECT_EQ(batch.Wait(20s), 130) << signal;
        EXPECT_FALSE(platform::IsProcessRunning(enginePath.string())) << signal;
        // Both sources are identified before converting, and only a.mp4's conversion ever starts,
        // so b.avi is never converted after the signal.
        EXPECT_EQ(EngineRuns(), (std::vector<std::string>{"identify a.avi", "identify b.avi", "convert -> a.mp4"}))
            << signal;
    }
}

TEST_F(BatchProgramTest, CtrlCStopsBothEnginesOfARunOfTwoAtOnce) {
    const std::string a = Source("a.avi", 60);
    const std::string b = Source("b.avi", 60);
    const std::string c = Source("c.avi", 60);
    // The second parallel engine reads its script from slot-2, so copying the script there makes
    // it hold on its source too.
    const fs::path slot2 = home / "slot-2";
    fs::create_directories(slot2);
    Script({"hold a.avi", "hold b.avi"});
    fs::copy_file(home / "fake_engine_script.txt", slot2 / "fake_engine_script.txt");
    testing_support::BackgroundProcess batch(
        {program.string(), "--batch", "--jobs", "2", "--output-folder", output.Path().string(), a, b, c});
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    // Both engines must be waiting before the signal, so the test proves two engines were stopped
    // rather than one.
    while (!(fs::exists(home / "engine_waiting.txt") && fs::exists(slot2 / "engine_waiting.txt")) &&
           std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(home / "engine_waiting.txt"));
    ASSERT_TRUE(fs::exists(slot2 / "engine_waiting.txt"));
    // Two engine processes run at once while both hold, matching --jobs 2.
    EXPECT_EQ(platform::ProcessIdsOf(enginePath.string()).size(), 2u);

    ::kill(batch.Pid(), SIGINT);
    EXPECT_EQ(batch.Wait(20s), 130);
    EXPECT_FALSE(platform::IsProcessRunning(enginePath.string()));
    // With both slots held, the third source never starts, so no c.mp4 may appear after the
    // interruption.
    EXPECT_FALSE(fs::exists(output / "c.mp4"));
}

// However the converter ends, even by SIGKILL, its engine does not go on
// converting on its own.
TEST_F(BatchProgramTest, AKilledConverterLeavesNoEngineBehind) {
    const std::string a = Source("a.avi", 60);
    Script({"hold a.avi"});
    testing_support::BackgroundProcess batch(
        {program.string(), "--batch", "--output-folder", output.Path().string(), a});
    const auto giveUp = std::chrono::steady_clock::now() + 20s;
    while (!fs::exists(home / "engine_waiting.txt") && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(home / "engine_waiting.txt"));

    ::kill(batch.Pid(), SIGKILL);
    batch.Wait(20s);
    // The engine may take a moment to end after the converter is reaped, so it gets up to 10
    // seconds before the check.
    const auto engineGone = std::chrono::steady_clock::now() + 10s;
    while (platform::IsProcessRunning(enginePath.string()) && std::chrono::steady_clock::now() < engineGone)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(platform::IsProcessRunning(enginePath.string()));
}

// A DISPLAY that names no reachable server: said in one line, as without a
// display, instead of an abort inside the window system.
TEST_F(BatchProgramTest, AnUnreachableDisplayIsSaidInOneLine) {
    // The xcb platform is forced so the program tries this display instead of some other window
    // system.
    const auto result = testing_support::Run({program.string(), Source("a.avi", 10)},
                                             {{"DISPLAY", ":999"}, {"QT_QPA_PLATFORM", "xcb"}});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    // The message differs from the one with no display at all, so the two cases stay told apart.
    EXPECT_EQ(result.err,
              "zelvane: the display cannot be opened; 'zelvane --batch FILE...' converts without one\n");
}

TEST_F(BatchProgramTest, TwoClipsConvertWithPresetsZeroAndThreeThroughTheRealEngine) {
    UseRealEngine();
    using testing_support::MakeClip;
    // A two-second 320x240 MP4 and a 1.5-second AVI with different codecs, so each profile is
    // tried on two kinds of input.
    const fs::path one = MakeClip(media.Path(), {"one.mp4", {"-c:v", "mpeg4", "-c:a", "aac"}, 2.0, "320x240"});
    const fs::path two = MakeClip(media.Path(), {"two.avi", {"-c:v", "mjpeg", "-c:a", "pcm_s16le"}, 1.5, "176x144"});

    // Each profile writes into its own subfolder of the output, so the two runs cannot see each
    // other's files.
    for (const auto& [profile, format] : {std::pair{"0", "mp4"}, std::pair{"3", "mp3"}}) {
        const fs::path folder = output / profile;
        const auto result = testing_support::Run({program.string(), "--batch", "--profile", profile, "--output-folder",
                                 folder.string(), one.string(), two.string()});
        ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_NE(result.out.find("Complete!\n"), std::string::npos) << result.out;

        // Durations must match the clips within 0.3 s; profile 0 keeps the MP4 form at 320x240
        // with mpeg4 and AAC, and profile 3 leaves only MP3 sound.
        for (const auto& [name, seconds] : {std::pair{"one", 2.0}, std::pair{"two", 1.5}}) {
            const testing_support::MediaFacts facts =
                testing_support::Probe(folder / (std::string(name) + "." + format));
            EXPECT_NEAR(facts.duration, seconds, 0.3) << name << " " << format;
            ASSERT_TRUE(facts.audio) << name;
            if (std::string(format) == "mp4") {
                ASSERT_TRUE(facts.video) << name;
                EXPECT_EQ(facts.video->codec, "mpeg4");
                EXPECT_EQ(facts.video->width, 320);
                EXPECT_EQ(facts.video->height, 240);
                EXPECT_EQ(facts.audio->codec, "aac");
            } else {
                EXPECT_FALSE(facts.video) << name;
                EXPECT_EQ(facts.audio->codec, "mp3");
            }
        }
    }
}

// Mean luma of the picture's outer columns and rows: black bars are about 16.
struct EdgeLuma {
    double left, right, top, bottom;
};

// `gray` holds one byte per pixel, row by row, so pixel (x, y) is at y * width + x. Each sample is
// divided before it is added, giving the mean directly: a column of four pixels all at 16 adds
// four times 4 to reach 16.
EdgeLuma EdgesOf(const std::string& gray, int width, int height) {
    EdgeLuma edges{};
    const auto at = [&](int x, int y) { return static_cast<unsigned char>(gray[static_cast<std::size_t>(y * width + x)]); };
    for (int y = 0; y < height; ++y) {
        edges.left += at(0, y) / static_cast<double>(height);
        edges.right += at(width - 1, y) / static_cast<double>(height);
    }
    for (int x = 0; x < width; ++x) {
        edges.top += at(x, 0) / static_cast<double>(width);
        edges.bottom += at(x, height - 1) / static_cast<double>(width);
    }
    return edges;
}

// Wide, 4:3 and portrait sources under "Phone H.264 1280x720": each fills the
// box on one side and keeps its shape, with no bars, in H.264 High profile
// at level 3.1 with AAC sound, and plays to its end.
TEST_F(BatchProgramTest, PhoneProfileScalesEachShapeIntoItsBoxThroughTheRealEngine) {
    UseRealEngine();
    struct ShapeCase {
        const char* name;
        const char* size;
        int width;
        int height;
    };
    // The 640x480 source fills the height of the 1280x720 box, so its width becomes 640 × 720 /
    // 480 = 960.
    const ShapeCase shapes[] = {
        {"wide", "1280x720", 1280, 720},
        {"four-three", "640x480", 960, 720},
        // 720 x 9/16 = 405, made even.
        {"portrait", "360x640", 406, 720},
    };
    // All three clips go to one run with profile 4.
    std::vector<std::string> arguments = {program.string(), "--batch", "--profile", "4", "--output-folder",
                                          output.Path().string()};
    for (const ShapeCase& shape : shapes) {
        const std::string file = std::string(shape.name) + ".mp4";
        arguments.push_back(
            testing_support::MakeClip(media.Path(), {file, {"-c:v", "mpeg4", "-c:a", "aac"}, 1.0, shape.size}).string());
    }
    const auto result = testing_support::Run(arguments);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;

    for (const ShapeCase& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const fs::path converted = output / (std::string(shape.name) + ".mp4");
        const testing_support::MediaFacts facts = testing_support::Probe(converted);
        ASSERT_TRUE(facts.video);
        ASSERT_TRUE(facts.audio);
        EXPECT_EQ(facts.video->codec, "h264");
        EXPECT_EQ(facts.video->profile, "High");
        EXPECT_EQ(facts.video->level, 31);
        // Zero here means the stream was written without B-frames.
        EXPECT_EQ(facts.video->hasBFrames, 0);
        EXPECT_EQ(facts.video->width, shape.width);
        EXPECT_EQ(facts.video->height, shape.height);
        EXPECT_EQ(facts.audio->codec, "aac");
        EXPECT_NEAR(facts.duration, 1.0, 0.3);
        // The frame at half a second is checked: every edge must average above 30, well over the
        // roughly 16 of a black bar, so no side carries bars.
        const EdgeLuma edges = EdgesOf(testing_support::GrayFrame(converted, 0.5), shape.width, shape.height);
        for (const double edge : {edges.left, edges.right, edges.top, edges.bottom}) EXPECT_GT(edge, 30.0);
    }
}

}  // namespace
