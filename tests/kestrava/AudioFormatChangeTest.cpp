// A source whose sound changes format mid-stream, as a broadcast recording
// does: a transport stream going from 44.1 kHz stereo to 22.05 kHz mono.
#include <gtest/gtest.h>

#include "EngineRun.h"
#include "FileText.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

using testing_support::ClipRecipe;
using testing_support::TempFolder;

// One second of transport stream; `extra` options go to ffmpeg.
std::filesystem::path TransportPiece(const TempFolder& folder, const char* name, int sampleRate,
                                     std::vector<std::string> extra) {
    std::vector<std::string> options = {"-c:v", "mpeg2video", "-c:a", "mp2", "-f", "mpegts"};
    options.insert(options.begin(), extra.begin(), extra.end());
    ClipRecipe recipe{name, options, 1.0};
    recipe.sampleRate = sampleRate;
    return testing_support::MakeClip(folder.Path(), recipe);
}

TEST(AudioFormatChangeTest, BothPartsOfTheSoundAreConverted) {
    TempFolder folder;
    const auto first = TransportPiece(folder, "first.ts", 44100, {});
    // The second piece's clock runs on from the first's.
    const auto second = TransportPiece(folder, "second.ts", 22050, {"-ac", "1", "-output_ts_offset", "1"});
    const auto source = folder / "joined.ts";
    testing_support::WriteText(source, testing_support::ReadText(first) + testing_support::ReadText(second));

    const auto output = folder / "joined.mp4";
    const auto result = RunEngine(source, kRate + kMpeg4Codecs + " -o " + output.string(), folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.audio);
    EXPECT_EQ(facts.audio->sampleRate, 44100);
    EXPECT_EQ(facts.audio->channels, 2);
    EXPECT_NEAR(facts.audio->duration, 2.0, 0.1);
}

}  // namespace
}  // namespace kestrava_tests
