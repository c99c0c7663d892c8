// The pipeline's stages run on threads of their own: frames still reach the
// output in time order, a failure on any stage ends the run with that one
// error, a source whose streams lie far apart in the file does not stall
// the queues between the stages, and -threads bounds the processors a run
// may keep busy.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "BackgroundProcess.h"
#include "ControlMonitor.h"
#include "contract/EngineError.h"
#include "EngineRun.h"
#include "KestravaExchange.h"
#include "MediaFixtures.h"
#include "Pipeline.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

using namespace std::chrono_literals;
using testing_support::ClipRecipe;
using testing_support::TempFolder;

// Takes every frame and keeps when it starts; throws on the frame numbered
// `failAt` (counting from 1) when that is given.
class RecordingOutput final : public kestrava::Output {
public:
    struct Written {
        kestrava::MediaKind kind;
        double seconds;
    };

    explicit RecordingOutput(std::optional<int> failAt = std::nullopt) : failAt_(failAt) {}

    bool WantsVideo() const override { return true; }
    bool WantsAudio() const override { return true; }
    void Open(kestrava::StreamPlan& plan) override {
        if (plan.video) videoTimeBase_ = plan.video->TimeBase();
        if (plan.audio) audioTimeBase_ = plan.audio->TimeBase();
    }
    void Write(kestrava::MediaKind kind, AVFrame& frame) override {
        if (failAt_ && static_cast<int>(written.size()) + 1 == *failAt_) kestrava::Fail("the disk is full");
        const AVRational timeBase = kind == kestrava::MediaKind::Video ? videoTimeBase_ : audioTimeBase_;
        written.push_back({kind, static_cast<double>(frame.pts) * av_q2d(timeBase)});
    }
    void Finish() override { finished = true; }

    std::vector<Written> written;
    bool finished = false;

private:
    std::optional<int> failAt_;
    AVRational videoTimeBase_{1, 1};
    AVRational audioTimeBase_{1, 1};
};

// A file source that fails to read after `packets` packets, as a damaged
// disc does.
class FailingSource final : public kestrava::Source {
public:
    FailingSource(const std::filesystem::path& file, int packets) : Source(Open(file)), packetsLeft_(packets) {}

    bool ReadPacket(AVPacket& packet) override {
        if (packetsLeft_-- == 0) kestrava::Fail("cannot read the source: Input/output error");
        return Source::ReadPacket(packet);
    }

private:
    static kestrava::InputContext Open(const std::filesystem::path& file) {
        AVFormatContext* opened = nullptr;
        if (avformat_open_input(&opened, file.c_str(), nullptr, nullptr) < 0) kestrava::Fail("cannot open the fixture");
        kestrava::InputContext format(opened);
        avformat_find_stream_info(format.get(), nullptr);
        return format;
    }

    int packetsLeft_;
};

class PipelineThreadsTest : public testing::Test {
protected:
    PipelineThreadsTest() { testing_support::WriteEngineCommand(folder_.Path(), exchange::Run); }

    std::filesystem::path Clip(double seconds) {
        return testing_support::MakeClip(folder_.Path(), {"clip.avi", {"-c:v", "mpeg4", "-c:a", "mp3"}, seconds});
    }

    // The request of a conversion of `source` to the MPEG-4 preset.
    kestrava::Request Request(const std::filesystem::path& source) {
        const std::vector<std::string> words =
            EngineArguments(source, kRate + kScale320 + kMpeg4Codecs + " -o " + (folder_ / "out.mp4").string(), folder_.Path());
        std::vector<const char*> arguments;
        for (auto word = words.begin() + 1; word != words.end(); ++word) arguments.push_back(word->c_str());
        return kestrava::BuildRequest(kestrava::ParseCommandLine(arguments));
    }

    kestrava::PipelineEnd Run(kestrava::Source& source, kestrava::Output& output) {
        const kestrava::Request request = Request(folder_ / "clip.avi");
        const kestrava::ExchangeFiles files(request.exchangeFolder);
        kestrava::ControlMonitor control(files);
        return kestrava::RunPipeline(source, request, output, control);
    }

    TempFolder folder_;
};

TEST_F(PipelineThreadsTest, FramesReachTheOutputInTimeOrder) {
    constexpr double kHeldBack = 0.1;
    const auto source = kestrava::OpenSource(Request(Clip(4.0)).source);
    RecordingOutput output;
    const kestrava::PipelineEnd end = Run(*source, output);
    EXPECT_FALSE(end.stopped);
    EXPECT_TRUE(output.finished);
    ASSERT_FALSE(output.written.empty());
    double latest = 0;
    double latestOfKind[2] = {-1, -1};
    int counts[2] = {0, 0};
    for (const RecordingOutput::Written& frame : output.written) {
        const auto kind = static_cast<std::size_t>(frame.kind);
        EXPECT_GT(frame.seconds, latestOfKind[kind]) << "a stream's frames out of order";
        // Earliest first; only the frame a filter holds back until its
        // stream ends (the frame-rate filter's last picture) may come a
        // little after a later one of the other stream.
        EXPECT_GE(frame.seconds, latest - kHeldBack) << "at frame " << counts[0] + counts[1];
        latestOfKind[kind] = frame.seconds;
        latest = std::max(latest, frame.seconds);
        ++counts[kind];
    }
    EXPECT_GE(counts[static_cast<int>(kestrava::MediaKind::Video)], 100);
    EXPECT_GT(counts[static_cast<int>(kestrava::MediaKind::Audio)], 100);
}

TEST_F(PipelineThreadsTest, AFailingOutputEndsTheRunWithItsError) {
    const auto source = kestrava::OpenSource(Request(Clip(4.0)).source);
    RecordingOutput output(5);
    try {
        Run(*source, output);
        FAIL() << "the run ended without the output's error";
    } catch (const kestrava::EngineError& error) {
        EXPECT_STREQ(error.what(), "the disk is full");
    }
    EXPECT_EQ(output.written.size(), 4u);
    EXPECT_FALSE(output.finished);
}

TEST_F(PipelineThreadsTest, AFailureWhileReadingEndsTheRunWithItsError) {
    FailingSource source(Clip(4.0), 60);
    RecordingOutput output;
    try {
        Run(source, output);
        FAIL() << "the run ended without the reading error";
    } catch (const kestrava::EngineError& error) {
        EXPECT_STREQ(error.what(), "cannot read the source: Input/output error");
    }
    EXPECT_FALSE(output.finished);
}

// The muxer stores the sound five seconds ahead of the pictures: the queue
// of sound fills long before the first picture comes.
TEST_F(PipelineThreadsTest, SoundFarFromThePicturesInTheFileConvertsWhole) {
    const auto source = testing_support::MakeClip(
        folder_.Path(), {"apart.avi", {"-c:v", "mpeg4", "-c:a", "mp3", "-audio_preload", "5000000"}, 8.0});
    const auto output = folder_ / "apart.mp4";
    testing_support::BackgroundProcess engine(
        EngineArguments(source, kRate + kScale320 + kMpeg4Codecs + " -o " + output.string(), folder_.Path()));
    ASSERT_TRUE(engine.Started());
    const auto exitCode = engine.Wait(60s);
    ASSERT_TRUE(exitCode.has_value()) << "the conversion stalled";
    ASSERT_EQ(*exitCode, 0);
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video && facts.audio);
    EXPECT_NEAR(facts.video->duration, 8.0, 0.1);
    EXPECT_NEAR(facts.audio->duration, 8.0, 0.1);
}

TEST_F(PipelineThreadsTest, OneThreadConvertsTheWholeSource) {
    const auto output = folder_ / "out.mp4";
    const auto result =
        RunEngine(Clip(2.0), kRate + kScale320 + kMpeg4Codecs + " -threads 1 -o " + output.string(), folder_.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video && facts.audio);
    EXPECT_NEAR(facts.video->duration, 2.0, 0.05);
}

TEST(ThreadsOptionTest, TakesOneToSixtyFourProcessors) {
    struct Case {
        const char* value;
        bool accepted;
    };
    for (const Case& c : {Case{"1", true}, Case{"2", true}, Case{"64", true}, Case{"0", false}, Case{"-2", false},
                          Case{"65", false}, Case{"two", false}, Case{"1.5", false}, Case{"", false}}) {
        const std::vector<std::string> arguments = {"in.avi", "-vo", "null", "-threads", c.value};
        const std::optional<std::string> refusal = kestrava::RequestRefusal(arguments);
        if (c.accepted)
            EXPECT_FALSE(refusal) << c.value << ": " << *refusal;
        else
            EXPECT_EQ(refusal, "unusable value \"" + std::string(c.value) + "\" for -threads") << c.value;
    }
}

}  // namespace
}  // namespace kestrava_tests
