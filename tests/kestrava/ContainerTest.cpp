// Every kind of file the converter accepts: identify mode (the whole
// videoinfo.dat record and the ID_ lines) and a conversion.
#include <gtest/gtest.h>

#include "EngineRun.h"
#include "KestravaExchange.h"
#include "MediaFixtures.h"
#include "TempFolder.h"
#include "contract/ExchangeRecords.h"

namespace kestrava_tests {
namespace {

using testing_support::ClipRecipe;
using testing_support::TempFolder;

// One accepted kind of file: the clip to make, and the picture size the engine should report,
// which can differ from the stored size.
struct ContainerCase {
    const char* name;
    ClipRecipe recipe;
    int displayWidth;   // the picture as shown: stored width times its aspect
    int displayHeight;
};

// Gives gtest a readable case name for failure messages instead of a byte dump of the struct.
void PrintTo(const ContainerCase& c, std::ostream* out) { *out << c.name; }

// Every clip lasts 2 seconds with sound on; the size and sample rate default to 160x120 and 44100
// Hz unless given, and MakeSource may turn the sound off.
ClipRecipe Recipe(const char* file, std::vector<std::string> options, std::string size = "160x120",
                  int sampleRate = 44100) {
    return {file, std::move(options), 2.0, std::move(size), "25", sampleRate, true};
}

// Where the display size is not 160x120, the options force a standard frame: Dv and DvdVob are
// stored at 720x576 and shown at 768x576, and VideoCdData is stored at 352x288 and shown at
// 384x288.
const ContainerCase kContainers[] = {
    {"Avi", Recipe("clip.avi", {"-c:v", "mpeg4", "-c:a", "mp3"}), 160, 120},
    {"Dv", Recipe("clip.dv", {"-s", "720x576", "-pix_fmt", "yuv420p", "-c:v", "dvvideo", "-ac", "2", "-c:a",
                              "pcm_s16le", "-f", "dv"}, "160x120", 48000),
     768, 576},
    {"QuickTime", Recipe("clip.mov", {"-c:v", "mjpeg", "-c:a", "pcm_s16le"}), 160, 120},
    {"Mp4", Recipe("clip.mp4", {"-c:v", "libx264", "-c:a", "aac"}), 160, 120},
    {"RealMedia", Recipe("clip.rm", {"-c:v", "rv20", "-c:a", "ac3"}), 160, 120},
    {"WindowsMedia", Recipe("clip.wmv", {"-c:v", "wmv2", "-c:a", "wmav2"}), 160, 120},
    {"MpegProgram", Recipe("clip.mpg", {"-f", "mpeg", "-c:v", "mpeg1video", "-c:a", "mp2"}), 160, 120},
    {"MpegTransport", Recipe("clip.ts", {"-f", "mpegts", "-c:v", "mpeg2video", "-c:a", "mp2"}), 160, 120},
    {"VideoCdData", Recipe("clip.dat", {"-f", "vcd", "-s", "352x288", "-c:v", "mpeg1video", "-b:v", "1150k", "-c:a",
                                        "mp2"}),
     384, 288},
    {"DvdVob", Recipe("clip.vob", {"-f", "vob", "-s", "720x576", "-c:v", "mpeg2video", "-c:a", "ac3"}, "160x120",
                      48000),
     768, 576},
    {"FlashVideo", Recipe("clip.flv", {"-c:v", "flv1", "-c:a", "mp3"}), 160, 120},
    {"Yuv4Mpeg", Recipe("clip.y4m", {"-pix_fmt", "yuv420p", "-f", "yuv4mpegpipe"}), 160, 120},
    {"Yuv4MpegNamedYuv", Recipe("clip.yuv", {"-pix_fmt", "yuv420p", "-f", "yuv4mpegpipe"}), 160, 120},
    // A bare .yuv file is 352x288 4:2:0 at 25 frames per second.
    {"RawYuv", Recipe("clip.yuv", {"-s", "352x288", "-pix_fmt", "yuv420p", "-f", "rawvideo"}), 352, 288},
};

// videoinfo.dat is written whole, with the length and the display size and
// no DVD stream lists.
void ExpectRecord(const std::filesystem::path& folder, int width, int height) {
    // Comparing the file size with sizeof(exchange::VideoInfo) is how the record is checked to
    // have been written whole.
    const auto recordPath = folder / exchange::kVideoInfoFileName;
    ASSERT_EQ(std::filesystem::file_size(recordPath), sizeof(exchange::VideoInfo));
    const auto info = testing_support::ReadEngineVideoInfo(folder);
    ASSERT_TRUE(info);
    EXPECT_NEAR(info->duration, 2.0, 0.1);
    EXPECT_EQ(info->width, width);
    EXPECT_EQ(info->height, height);
    // Zero entries in both id lists is how the absence of DVD stream lists is checked.
    EXPECT_EQ(exchange::CountListed(info->audioIds), 0);
    EXPECT_EQ(exchange::CountListed(info->subtitleIds), 0);
}

// The rate, the 320 scale and the MPEG-4 codecs, joined into one engine command line; the
// conversion test then expects 320x240.
const std::string kPreset0 = kRate + kScale320 + kMpeg4Codecs;

// Each test gets its own TempFolder. WithSound treats any file name containing ".y" (clip.y4m,
// clip.yuv) as video only.
class ContainerTest : public testing::TestWithParam<ContainerCase> {
protected:
    // Video-only containers get no sound.
    bool WithSound() const { return GetParam().recipe.fileName.find(".y") == std::string::npos; }

    // Copies the case's recipe so the sound switch can be changed without touching the shared
    // table.
    std::filesystem::path MakeSource() {
        ClipRecipe recipe = GetParam().recipe;
        recipe.audio = WithSound();
        return testing_support::MakeClip(folder_.Path(), recipe);
    }

    TempFolder folder_;
};

TEST_P(ContainerTest, IdentifyWritesTheRecordAndPrintsTheFacts) {
    const ContainerCase& c = GetParam();
    // Identify mode runs with no video or sound output, so the checks look only at the record and
    // stdout.
    const auto result = RunEngine(MakeSource(), " -vo null -nosound -identify", folder_.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ExpectRecord(folder_.Path(), c.displayWidth, c.displayHeight);

    // The trailing newline makes the number match whole, so 160 cannot match inside a longer value
    // such as 1600.
    EXPECT_NE(result.out.find("ID_VIDEO_WIDTH=" + std::to_string(c.displayWidth) + "\n"), std::string::npos);
    EXPECT_NE(result.out.find("ID_VIDEO_HEIGHT=" + std::to_string(c.displayHeight) + "\n"), std::string::npos);
    // Only the integer part and the dot are fixed, because the length is reported as a decimal
    // near 2.
    EXPECT_NE(result.out.find("ID_LENGTH=2."), std::string::npos) << result.out;
}

TEST_P(ContainerTest, ConvertsToThePresetsMp4) {
    const auto output = folder_ / "out.mp4";
    const auto result = RunEngine(MakeSource(), kPreset0 + " -o " + output.string(), folder_.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video);
    EXPECT_EQ(facts.video->width, 320);
    EXPECT_EQ(facts.video->height, 240);
    // 0.041 is just over 0.04 s, one frame at 25 frames per second; the sound is allowed 0.06.
    EXPECT_NEAR(facts.video->duration, 2.0, 0.041);
    EXPECT_EQ(facts.audio.has_value(), WithSound());
    if (facts.audio) {
        EXPECT_NEAR(facts.audio->duration, 2.0, 0.06);
    }
}

// A span that starts between two key frames still has every picture of it:
// the seek steps back to a key frame and the frames before the start are dropped.
TEST_P(ContainerTest, SpanStartingBetweenKeyFramesKeepsEveryPicture) {
    const auto output = folder_ / "span.mp4";
    // Starts at 1.0 s and keeps 0.8 s, so the output must last 0.8 s within about a frame, not a
    // span reaching back to the earlier key frame.
    const auto result =
        RunEngine(MakeSource(), kPreset0 + " -ss 1.000000 -endpos 0.800000 -o " + output.string(), folder_.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video);
    EXPECT_NEAR(facts.video->duration, 0.8, 0.041);
}

// The name generator uses each case's name, giving test names such as
// Containers/ContainerTest.ConvertsToThePresetsMp4/Avi.
INSTANTIATE_TEST_SUITE_P(Containers, ContainerTest, testing::ValuesIn(kContainers),
                         [](const auto& info) { return std::string(info.param.name); });

// The file a video CD's MPEGAV folder holds: RIFF/CDXA around raw sectors.
TEST(VideoCdFileTest, IdentifiesTheProgramStreamInside) {
    TempFolder folder;
    const auto stream = testing_support::MakeClip(
        folder.Path(), Recipe("vcd.mpg", {"-f", "vcd", "-s", "352x288", "-c:v", "mpeg1video", "-b:v", "1150k", "-c:a", "mp2"}));
    // Wraps the MPEG program stream in a RIFF/CDXA file named as on a disc; identify must still
    // find the 352x288 stream inside and report it as 384x288.
    testing_support::WriteVideoCdFile(stream, folder / "AVSEQ01.DAT");
    const auto result = RunEngine(folder / "AVSEQ01.DAT", " -vo null -nosound -identify", folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    ExpectRecord(folder.Path(), 384, 288);
}

}  // namespace
}  // namespace kestrava_tests
