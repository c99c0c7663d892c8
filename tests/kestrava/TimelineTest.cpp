// Sources whose timing the output cannot simply follow: a clock that starts
// again in the middle, a frame rate slower than the source is long.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include "contract/EngineError.h"
#include "EngineRun.h"
#include "FileOutput.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;


// Two recordings joined byte for byte, as `cat a.ts b.ts > ab.ts` does: the
// second one's clock starts again from where the first one's did.
fs::path JoinedTransportStream(const fs::path& folder, const std::vector<std::string>& codecs) {
    std::vector<std::string> options = codecs;
    options.insert(options.end(), {"-f", "mpegts"});
    const fs::path piece = testing_support::MakeClip(folder, {"piece.ts", options, 2.0});
    const fs::path joined = folder / "joined.ts";
    std::ofstream out(joined, std::ios::binary);
    for (int copy = 0; copy < 2; ++copy) out << std::ifstream(piece, std::ios::binary).rdbuf();
    return joined;
}

struct JoinedCase {
    const char* name;
    std::vector<std::string> sourceCodecs;
    std::string options;   // the output path follows
    bool video;
};

void PrintTo(const JoinedCase& c, std::ostream* out) { *out << c.name; }

const JoinedCase kJoinedCases[] = {
    {"Mpeg2ToMp4", {"-c:v", "mpeg2video", "-c:a", "mp2"}, kMp4Preset, true},
    {"H264ToMp4", {"-c:v", "libx264", "-c:a", "aac"}, kMp4Preset, true},
    {"Mpeg2ToMp3", {"-c:v", "mpeg2video", "-c:a", "mp2"}, kPlainMp3Codecs, false},
};

class JoinedTransportStreamTest : public testing::TestWithParam<JoinedCase> {};

TEST_P(JoinedTransportStreamTest, ConvertsBothPiecesInOrder) {
    TempFolder folder;
    const fs::path source = JoinedTransportStream(folder.Path(), GetParam().sourceCodecs);
    const fs::path output = folder / (GetParam().video ? "out.mp4" : "out.mp3");
    const auto result = RunEngine(source, GetParam().options + " -o " + output.string(), folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.audio);
    EXPECT_NEAR(facts.audio->duration, 4.0, 0.2);
    if (!GetParam().video) return;
    ASSERT_TRUE(facts.video);
    EXPECT_NEAR(facts.video->duration, 4.0, 0.2);
    // The second piece's first picture comes after the first piece's last.
    EXPECT_NE(testing_support::GrayFrame(output, 1.9), testing_support::GrayFrame(output, 2.1));
}

INSTANTIATE_TEST_SUITE_P(Sources, JoinedTransportStreamTest, testing::ValuesIn(kJoinedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Where the muxer still meets timestamps that go back, the message says so
// in words and no file is left.
TEST(BackwardTimestampsTest, FailWithAReasonAndNoFile) {
    TempFolder folder;
    const fs::path output = folder / "out.mp4";
    kestrava::Encoding encoding{output.string(), "mp4", std::nullopt,
                                kestrava::AudioEncoding{kestrava::AudioCodec::Aac, 128000, false, false}};
    std::string message;
    {
        kestrava::FileOutput file(encoding, std::nullopt);
        kestrava::StreamPlan plan;
        plan.audio = kestrava::AudioPlan{};
        file.Open(plan);
        kestrava::Frame frame = kestrava::MakeFrame();
        frame->format = plan.audio->sampleFormat;
        frame->sample_rate = plan.audio->sampleRate;
        frame->nb_samples = plan.audio->frameSize;
        av_channel_layout_default(&frame->ch_layout, plan.audio->channels);
        ASSERT_GE(av_frame_get_buffer(frame.get(), 0), 0);
        try {
            for (const std::int64_t second : {0, 1, 2, 3, 1, 2, 3}) {
                av_samples_set_silence(frame->extended_data, 0, frame->nb_samples, plan.audio->channels,
                                       plan.audio->sampleFormat);
                frame->pts = second * plan.audio->sampleRate;
                file.Write(kestrava::MediaKind::Audio, *frame);
            }
            file.Finish();
        } catch (const kestrava::EngineError& error) {
            message = error.what();
        }
    }
    EXPECT_TRUE(message.starts_with("cannot write the output: the source's sound jumps back in time after "))
        << message;
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

struct SlowRateCase {
    const char* name;
    const char* options;   // the output path follows
};

void PrintTo(const SlowRateCase& c, std::ostream* out) { *out << c.name; }

const SlowRateCase kSlowRates[] = {
    {"TenthWithSound", " -ofps 0.1 -srate 44100 -oac lavc -ovc lavc -lavcopts acodec=aac:vcodec=mpeg4 -of lavf"},
    {"HundredthWithSound", " -ofps 0.01 -srate 44100 -oac lavc -ovc lavc -lavcopts acodec=aac:vcodec=mpeg4 -of lavf"},
    {"TenthWithoutSound", " -ofps 0.1 -nosound -ovc lavc -lavcopts vcodec=mpeg4 -of lavf"},
    {"TenthFromTheMiddle", " -ofps 0.1 -ss 2 -srate 44100 -oac lavc -ovc lavc -lavcopts acodec=aac:vcodec=mpeg4 -of lavf"},
};

class SlowFrameRateTest : public testing::TestWithParam<SlowRateCase> {};

// At 0.1 frames per second a 4 s source is less than half a picture long;
// the output still shows its first picture.
TEST_P(SlowFrameRateTest, KeepsOnePicture) {
    TempFolder folder;
    const fs::path source = testing_support::MakeClip(folder.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 4.0});
    const fs::path output = folder / "out.mp4";
    const auto result = RunEngine(source, std::string(GetParam().options) + " -o " + output.string(), folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video) << "the video track is missing";
    EXPECT_EQ(testing_support::GrayFrame(output, 0).size(), 160u * 120u);
}

INSTANTIATE_TEST_SUITE_P(Rates, SlowFrameRateTest, testing::ValuesIn(kSlowRates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlowFrameRateRefusalTest, SpanShorterThanHalfAPictureIsRefused) {
    TempFolder folder;
    const fs::path source = testing_support::MakeClip(folder.Path(), {"clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 4.0});
    const fs::path output = folder / "out.mp4";
    const auto result = RunEngine(source, " -ofps 0.1 -endpos 3 -nosound -ovc lavc -of lavf -o " + output.string(),
                                  folder.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
    EXPECT_EQ(result.err, "kestrava: -ofps 0.1 is too slow for a span of 3.00 seconds: not one picture would be written\n");
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
}  // namespace kestrava_tests
