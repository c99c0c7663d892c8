// Identify mode on every kind of file the converter accepts: the whole
// videoinfo.dat record and the ID_ lines.
#include <gtest/gtest.h>

#include <fstream>

#include "EngineRun.h"
#include "MediaFixtures.h"
#include "TempFolder.h"
#include "engine/ExchangeRecords.h"

namespace kestrava_tests {
namespace {

using testing_support::ClipRecipe;
using testing_support::TempFolder;

// The display size the test expects in both the record and the ID_ lines, which can differ from
// the clip's stored size.
struct ContainerCase {
    const char* name;
    ClipRecipe recipe;
    int displayWidth;   // the picture as shown: stored width times its aspect
    int displayHeight;
};

void PrintTo(const ContainerCase& c, std::ostream* out) { *out << c.name; }

// Every clip lasts 2 s at 25 fps, with sound by default; the size defaults to 160x120 and the
// sample rate to 44100 Hz.
ClipRecipe Recipe(const char* file, std::vector<std::string> options, std::string size = "160x120",
                  int sampleRate = 44100) {
    return {file, std::move(options), 2.0, std::move(size), "25", sampleRate, true};
}

// Stored pictures of 720x576 are expected at 768x576 (576 x 4/3 = 768), and 352x288 at 384x288
// (288 x 4/3 = 384); square-pixel clips keep their stored size.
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

class IdentifyTest : public testing::TestWithParam<ContainerCase> {};

TEST_P(IdentifyTest, WritesTheRecordAndPrintsTheFacts) {
    const ContainerCase& c = GetParam();
    TempFolder folder;
    ClipRecipe recipe = c.recipe;
    // Video-only containers get no sound.
    recipe.audio = recipe.fileName.find(".y") == std::string::npos;
    const auto source = testing_support::MakeClip(folder.Path(), recipe);
    const auto result = RunEngine(source, " -vo null -nosound -identify", folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;

    const auto recordPath = folder / exchange::kVideoInfoFileName;
    // The record must be exactly one VideoInfo before its bytes are read straight into the struct.
    ASSERT_EQ(std::filesystem::file_size(recordPath), sizeof(exchange::VideoInfo));
    auto info = std::make_unique<exchange::VideoInfo>();
    std::ifstream(recordPath, std::ios::binary).read(reinterpret_cast<char*>(info.get()), sizeof *info);
    EXPECT_NEAR(info->duration, 2.0, 0.1);
    EXPECT_EQ(info->width, c.displayWidth);
    EXPECT_EQ(info->height, c.displayHeight);
    // No audio ids may be listed, even for clips made with sound, with this -nosound command line.
    EXPECT_EQ(exchange::CountListed(info->audioIds), 0);

    // The trailing newline keeps a width of 160 from matching a line such as ID_VIDEO_WIDTH=1600.
    EXPECT_NE(result.out.find("ID_VIDEO_WIDTH=" + std::to_string(c.displayWidth) + "\n"), std::string::npos);
    EXPECT_NE(result.out.find("ID_VIDEO_HEIGHT=" + std::to_string(c.displayHeight) + "\n"), std::string::npos);
    // The "2." prefix accepts any length printed from 2.0 up to just under 3, and rejects a length
    // such as 1.96.
    EXPECT_NE(result.out.find("ID_LENGTH=2."), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(Containers, IdentifyTest, testing::ValuesIn(kContainers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava_tests
