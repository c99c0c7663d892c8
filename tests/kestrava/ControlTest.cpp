// A running conversion follows vctrl.dat (Run, Pause, Stop) and reports its
// position in vprog.dat.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <thread>

#include "BackgroundProcess.h"
#include "ControlMonitor.h"
#include "FileOutput.h"
#include "Pipeline.h"
#include "EngineRun.h"
#include "FileText.h"
#include "KestravaExchange.h"
#include "MediaFixtures.h"
#include "TempFolder.h"
#include "contract/ExchangeRecords.h"

namespace kestrava_tests {
namespace {

using namespace std::chrono_literals;
using testing_support::TempFolder;

// The MPEG-4 preset's clauses joined as EngineRun.h describes, with the 640 clause that scales to
// width 640 and expands into a 640x480 box; each conversion in this file uses it.
const std::string kMpeg4At640 = kRate + kScale640 + kMpeg4Codecs;

// Each test gets its own TempFolder, which serves as the exchange folder that EngineArguments
// passes after -currentfolder, so one test's command and progress files cannot reach another.
class ControlTest : public testing::Test {
protected:
    // Writes the command into the fixture's folder, the same folder the engine is given, so a
    // command sent before or during a run is the one that run reads.
    void Send(exchange::EngineCommand command) { testing_support::WriteEngineCommand(folder_.Path(), command); }

    // Falls back to exchange::kNoProgress when ReadEngineProgress yields nothing, so a polling
    // condition can run before the engine has written its first progress record.
    double Position() {
        return testing_support::ReadEngineProgress(folder_.Path()).value_or(exchange::kNoProgress);
    }

    // Polls for at most 30 s (a slow machine converts slowly).
    bool WaitFor(const std::function<bool()>& condition) {
        // The deadline is fixed once before the loop. The condition is checked every 20 ms, and
        // false comes back on timeout, so the ASSERT that calls this prints its message instead of
        // the test hanging.
        for (auto until = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < until;) {
            if (condition()) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }

    // A 20-second AVI with MPEG-4 video and MP3 sound, long enough that the run is still going
    // when it is paused or signalled; the checks for less than 19 s rely on that length.
    std::filesystem::path LongSource() {
        return testing_support::MakeClip(folder_.Path(), {"long.avi", {"-c:v", "mpeg4", "-c:a", "mp3"}, 20.0});
    }

    TempFolder folder_;
};

TEST_F(ControlTest, PauseHoldsRunResumesStopLeavesAPlayableFile) {
    const auto source = LongSource();
    const auto output = folder_ / "out.mp4";
    // Run is written before the process starts. A Stop found at the start would end the run with
    // nothing written (see StopBeforeTheStartWritesNothing).
    Send(exchange::Run);
    testing_support::BackgroundProcess engine(EngineArguments(source, kMpeg4At640 + " -o " + output.string(), folder_.Path()));
    ASSERT_TRUE(engine.Started());
    // At least 1 s of reported position shows the conversion is really under way before it is
    // paused.
    ASSERT_TRUE(WaitFor([&] { return Position() >= 1.0; })) << "no progress reported";

    Send(exchange::Pause);
    // The first 400 ms let the engine take in Pause and settle. The second wait must then show
    // exactly the same position, and the process must still be alive, so Pause holds the run
    // rather than ending it.
    std::this_thread::sleep_for(400ms);
    const double paused = Position();
    std::this_thread::sleep_for(600ms);
    EXPECT_EQ(Position(), paused);
    EXPECT_TRUE(engine.Running());
    // With a 20 s source, a position of 19 s or more would mean the run had all but finished, and
    // the hold would prove nothing.
    EXPECT_LT(paused, 19.0) << "the conversion ended before it could be paused";

    Send(exchange::Run);
    EXPECT_TRUE(WaitFor([&] { return Position() > paused; }));

    // Stop must end the run within 5 s with status 0. The file must then hold at least what was
    // converted before the pause, within 0.5 s, and stop short of the whole source, with no .part
    // file left behind.
    Send(exchange::Stop);
    const auto exitCode = engine.Wait(5s);
    ASSERT_TRUE(exitCode.has_value()) << "Stop did not end the run";
    EXPECT_EQ(*exitCode, 0);
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video && facts.audio);
    EXPECT_GT(facts.video->duration, paused - 0.5);
    EXPECT_LT(facts.video->duration, 19.0);
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".part"));
}

// A signal is not the converter's Stop: the part written stays playable
// under its final name, but the status says the conversion was cut short.
TEST_F(ControlTest, SignalKeepsThePartAndEndsWithStatusThree) {
    const auto source = LongSource();
    // Both signals share one folder, so the last output and progress file are removed first.
    // Otherwise Position() would read the previous run's record and WaitFor would pass at once.
    for (const int signal : {SIGTERM, SIGINT}) {
        const auto output = folder_ / "out.mp4";
        const auto errors = folder_ / "errors.txt";
        std::filesystem::remove(output);
        std::filesystem::remove(folder_ / exchange::kProgressFileName);
        Send(exchange::Run);
        // The shell receives the errors path as $0 and the engine's argv as $@. exec makes the
        // engine take the shell's place, so the signal reaches the engine itself, with its
        // standard error going to errors.txt.
        std::vector<std::string> argv = {"sh", "-c", "exec \"$@\" 2>\"$0\"", errors.string()};
        const auto engineArgv = EngineArguments(source, kMpeg4At640 + " -o " + output.string(), folder_.Path());
        argv.insert(argv.end(), engineArgv.begin(), engineArgv.end());
        testing_support::BackgroundProcess engine(argv);
        ASSERT_TRUE(WaitFor([&] { return Position() >= 1.0; })) << "no progress reported";
        engine.Signal(signal);
        const auto exitCode = engine.Wait(5s);
        ASSERT_TRUE(exitCode.has_value());
        // Streaming the signal number shows which of SIGTERM or SIGINT failed.
        EXPECT_EQ(*exitCode, 3) << signal;
        const std::string line = testing_support::ReadText(errors);
        EXPECT_TRUE(line.starts_with("kestrava: stopped by a signal after ")) << line;
        // The message ends with the source's full length, written as 20.0 for the 20-second clip.
        EXPECT_TRUE(line.ends_with(" of 20.0 seconds\n")) << line;
        const auto facts = testing_support::Probe(output);
        ASSERT_TRUE(facts.video);
        // More than 0.5 s in the file shows the converted part was kept, not thrown away.
        EXPECT_GT(facts.video->duration, 0.5);
        EXPECT_LT(facts.video->duration, 19.0);
        EXPECT_FALSE(std::filesystem::exists(output.string() + ".part"));
    }
}

// Stop is already the command when the engine starts: the run ends with status 0 and creates no
// output file.
TEST_F(ControlTest, StopBeforeTheStartWritesNothing) {
    const auto source = testing_support::MakeClip(folder_.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 1.0});
    const auto output = folder_ / "out.mp4";
    Send(exchange::Stop);
    const auto result = RunEngine(source, kMpeg4At640 + " -o " + output.string(), folder_.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_FALSE(std::filesystem::exists(output));
}

// Stop read after the output was opened but before a frame reached it: the
// run ends as a Stop does (no error) and leaves no file, as a Stop before
// the start does.
TEST_F(ControlTest, StopBeforeTheFirstFrameWritesNothing) {
    const auto source = testing_support::MakeClip(folder_.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 1.0});
    const auto output = folder_ / "out.mp4";
    const std::vector<std::string> words = EngineArguments(source, kMpeg4At640 + " -o " + output.string(), folder_.Path());
    std::vector<const char*> arguments;
    // Skips words[0], the program path, because ParseCommandLine takes the arguments from the
    // source on, as Parse in OptionValuesTest does.
    for (auto word = words.begin() + 1; word != words.end(); ++word) arguments.push_back(word->c_str());
    // Builds in-process the same Request the engine would build from this command line, so the
    // pipeline can be driven directly.
    const kestrava::Request request = kestrava::BuildRequest(kestrava::ParseCommandLine(arguments));
    Send(exchange::Run);
    const kestrava::ExchangeFiles files(request.exchangeFolder);
    // The monitor starts on Run; the test then sends Stop and waits until the monitor reports it,
    // so Stop is already the command when RunPipeline begins.
    kestrava::ControlMonitor control(files);
    Send(exchange::Stop);
    ASSERT_TRUE(WaitFor([&] { return control.Command() == exchange::Stop; }));
    const std::unique_ptr<kestrava::Source> opened = kestrava::OpenSource(request.source);
    {
        kestrava::FileOutput file(*request.encoding, request.span.outputBytes);
        // A Stop is not an error, so the pipeline must return normally.
        EXPECT_NO_THROW(kestrava::RunPipeline(*opened, request, file, control));
    }
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".part"));
}

// Identify mode must write its full record even though a Stop is waiting in the folder.
TEST_F(ControlTest, IdentifyIgnoresTheStopWrittenBeforeIt) {
    const auto source = testing_support::MakeClip(folder_.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 1.0});
    Send(exchange::Stop);
    const auto result = RunEngine(source, " -vo null -nosound -identify", folder_.Path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // A size equal to sizeof(exchange::VideoInfo) shows that exactly one whole record was written.
    EXPECT_EQ(std::filesystem::file_size(folder_ / exchange::kVideoInfoFileName), sizeof(exchange::VideoInfo));
}

// On a 4 s clip, -ss 2 with -endpos 1 ends at source time 2 + 1 = 3, so a final position near 3.0,
// not 1.0, shows that progress counts from the start of the source.
TEST_F(ControlTest, PositionCountsFromTheStartOfTheSource) {
    const auto source = testing_support::MakeClip(folder_.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 4.0});
    const auto output = folder_ / "out.mp4";
    const auto result = RunEngine(source, kMpeg4At640 + " -ss 2.000000 -endpos 1.000000 -o " + output.string(),
                                  folder_.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The progress file holds exactly one Progress record, not a growing log.
    EXPECT_EQ(std::filesystem::file_size(folder_ / exchange::kProgressFileName), sizeof(exchange::Progress));
    EXPECT_NEAR(Position(), 3.0, 0.1);
}

}  // namespace
}  // namespace kestrava_tests
