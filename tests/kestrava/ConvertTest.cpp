// Conversions with the command lines the converter builds, checked with
// ffprobe: container, codecs, profile, size, frame rate, sound, length, rate.
#include <gtest/gtest.h>

#include <optional>

#include "EngineRun.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

using testing_support::ClipRecipe;
using testing_support::MediaFacts;
using testing_support::TempFolder;

// Format clauses as the converter writes them with a preset's settings
// (video 1200 kbit/s, audio 128 kbit/s at 44100 Hz, quantizers 1 to 31);
// kMpeg4Codecs, kScale320, kScale640 and kRate are in EngineRun.h.
const std::string kMpeg4VideoOnlyCodecs =
    " -ovc lavc -lavcopts vcodec=mpeg4:vbitrate=1200:mbd=2:cmp=2:subcmp=2:trell=yes:v4mv=yes:aic=2:vglobal=1:"
    "aglobal=1 -ffourcc mp4v -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames";
// H.264 clauses; ExpectVideo checks that the stream's profile is Constrained Baseline and that its
// level is 13, the level given here.
const std::string kH264Codecs =
    " -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=1:vqmax=31:vrc_maxrate=1200:vratetol=10:bit_exact:"
    "coder=0:aglobal=1:vglobal=1:vcodec=h264:acodec=aac:vbitrate=1200:abitrate=128:v4mv:qpel:trell=lambda:mbd=1:"
    "vme=1  -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames ";
// Audio-only MP3 at a constant 128 kbit/s; RequestTest shows that rawaudio with mp3lame gives the
// "mp3" muxer.
const std::string kMp3Codecs = "  -ovc frameno -oac mp3lame -lameopts  cbr:br=128:mode=0 -of rawaudio ";
// Both -of lavf and -of rawaudio appear, and the last -of wins, yet the VideoDisabled case expects
// an MP4 container, as RequestTest shows for an AAC stream.
const std::string kAacOnlyCodecs =
    " -oac lavc -lavcopts acodec=aac:abitrate=128 -ffourcc mp4v -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames -ovc frameno -of rawaudio ";

// Bit-rate bounds are in kbit/s; ExpectVideo multiplies them by 1000 to compare with ffprobe's
// bit/s.
struct VideoExpect {
    const char* codec;
    const char* profile;
    int width;
    int height;
    double frameRate;
    int minKbits;
    int maxKbits;
};

// The loudness defaults of -99 to 0 dB accept any sound; only the Mp3Case entries narrow the
// window.
struct AudioExpect {
    const char* codec;
    int sampleRate;
    int channels;
    int minKbits;
    int maxKbits;
    double minMeanDb = -99;  // loudness of the sound, to tell channel maps and gains apart
    double maxMeanDb = 0;
};

// The options hold no -o clause; the test appends -o with the output's path inside its temporary
// folder.
struct ConvertCase {
    const char* name;
    std::string options;
    const char* output;
    const char* format;                    // part of ffprobe's format name
    std::optional<VideoExpect> video;
    std::optional<AudioExpect> audio;
    double seconds;                        // expected length
};

// Source: 3 s of 160x120 at 25 fps (4:3) with the two-tone stereo sound.
// Left tone alone: about -23 dB; right alone: about -9 dB; both: about -12 dB.
const VideoExpect kMpeg4At320{"mpeg4", "Simple Profile", 320, 240, 25, 600, 1800};
// AAC is asked for at 128 kbit/s, and 100 to 160 kbit/s is accepted as the encoder's actual rate.
const AudioExpect kAacStereo{"aac", 44100, 2, 100, 160};
// CBR MP3 must read exactly 128 kbit/s; ExpectAudio still allows 1 kbit/s over the maximum.
const AudioExpect kMp3Stereo{"mp3", 44100, 2, 128, 128};

// An audio-only 3 s MP3 case with a filter before the rate and codec clauses. The windows follow
// the source's levels: copying left to both channels keeps about -23 dB (window -25 to -21); -10
// dB on the mix of about -12 gives -22 (window -24 to -20); +5 dB gives -7 (window -9 to -5);
// right alone at about -9 plus 10 dB would reach +1, and the window tops out at 0.
ConvertCase Mp3Case(const char* name, const std::string& filters, int channels, double minDb, double maxDb) {
    return {name, filters + kRate + kMp3Codecs, "out.mp3", "mp3", std::nullopt,
            AudioExpect{"mp3", 44100, channels, 128, 128, minDb, maxDb}, 3.0};
}

const ConvertCase kCases[] = {
    {"Mpeg4At320", kRate + kScale320 + kMpeg4Codecs, "out.mp4", "mp4", kMpeg4At320, kAacStereo, 3.0},
    {"Mpeg4At640", kRate + kScale640 + kMpeg4Codecs, "out.mp4", "mp4",
     VideoExpect{"mpeg4", "Simple Profile", 640, 480, 25, 600, 1800}, kAacStereo, 3.0},
    {"H264At320", kRate + kScale320 + kH264Codecs, "out.mp4", "mp4",
     VideoExpect{"h264", "Constrained Baseline", 320, 240, 25, 600, 1800}, kAacStereo, 3.0},
    {"Mp3", kRate + kMp3Codecs, "out.mp3", "mp3", std::nullopt, kMp3Stereo, 3.0},
    {"ClipSpan", kRate + kScale320 + kMpeg4Codecs + " -ss 0.500000 -endpos 1.500000 ", "out.mp4", "mp4", kMpeg4At320,
     kAacStereo, 1.5},
    {"SplitPieceByTime", kRate + kScale320 + kMpeg4Codecs + " -ss 1.000000 -endpos 00:00:01 ", "out_clip_2.mp4", "mp4",
     kMpeg4At320, kAacStereo, 1.0},
    {"FrameRate", kRate + kScale320 + " -ofps 29.97" + kMpeg4Codecs, "out.mp4", "mp4",
     VideoExpect{"mpeg4", "Simple Profile", 320, 240, 30000.0 / 1001, 600, 1800}, kAacStereo, 3.0},
    {"SampleRate", " -srate 22050 " + kScale320 + kMpeg4Codecs, "out.mp4", "mp4", kMpeg4At320,
     AudioExpect{"aac", 22050, 2, 80, 160}, 3.0},
    {"AudioDisabled", " -nosound " + kScale320 + kMpeg4VideoOnlyCodecs, "out.mp4", "mp4", kMpeg4At320, std::nullopt, 3.0},
    {"VideoDisabled", kRate + kAacOnlyCodecs, "out.mp4", "mp4", std::nullopt, kAacStereo, 3.0},
    {"NestedOutputFolder", kRate + kMp3Codecs, "new/folder/out.mp3", "mp3", std::nullopt, kMp3Stereo, 3.0},
    Mp3Case("LeftStereo", " -af channels=2:2:0:0:0:1", 2, -25, -21),
    Mp3Case("RightStereo", " -af channels=2:2:1:0:1:1", 2, -11, -7),
    Mp3Case("LeftMono", " -af channels=1:1:0:0", 1, -25, -21),
    Mp3Case("RightMono", " -af channels=1:1:1:0", 1, -11, -7),
    Mp3Case("MixedMono", " -af pan=1:0.5:0.5", 1, -17, -13),
    Mp3Case("VolumeDown", " -af volume=-10db:sc", 2, -24, -20),
    Mp3Case("VolumeUp", " -af volume=+5db:sc", 2, -9, -5),
    Mp3Case("ChannelAndVolume", " -af channels=2:2:1:0:1:1,volume=+10db:sc", 2, -4, 0),
    Mp3Case("Normalize", " -af volnorm", 2, -9, 0),
};

// gtest calls this to print a case, so failures show the case's name instead of raw bytes.
void PrintTo(const ConvertCase& c, std::ostream* out) { *out << c.name; }

class ConvertTest : public testing::TestWithParam<ConvertCase> {};

// An ASSERT inside a void helper returns only from the helper; the calling test carries on with
// its other checks.
void ExpectVideo(const VideoExpect& want, const MediaFacts& facts) {
    ASSERT_TRUE(facts.video);
    const auto& video = *facts.video;
    EXPECT_EQ(video.codec, want.codec);
    EXPECT_EQ(video.profile, want.profile);
    EXPECT_EQ(video.width, want.width);
    EXPECT_EQ(video.height, want.height);
    EXPECT_NEAR(video.frameRate, want.frameRate, 0.001);
    // No B-frames, which matches the lavfopts flag certifying that the stream uses none.
    EXPECT_EQ(video.hasBFrames, 0);
    EXPECT_GE(video.bitRate, want.minKbits * 1000LL);
    EXPECT_LE(video.bitRate, want.maxKbits * 1000LL);
    // The mp4v tag comes from the -ffourcc mp4v clause.
    if (video.codec == "mpeg4") {
        EXPECT_EQ(video.codecTag, "mp4v");
    }
    if (video.codec == "h264") {
        EXPECT_EQ(video.level, 13);
    }
}

void ExpectAudio(const AudioExpect& want, const MediaFacts& facts, const std::filesystem::path& file) {
    ASSERT_TRUE(facts.audio);
    const auto& audio = *facts.audio;
    EXPECT_EQ(audio.codec, want.codec);
    EXPECT_EQ(audio.sampleRate, want.sampleRate);
    EXPECT_EQ(audio.channels, want.channels);
    EXPECT_GE(audio.bitRate, want.minKbits * 1000LL);
    // The extra 1000 bit/s lets a rate read slightly above the nominal one pass, such as a CBR 128
    // stream measured a little over 128000.
    EXPECT_LE(audio.bitRate, want.maxKbits * 1000LL + 1000);
    const double loudness = testing_support::MeanVolumeDb(file);
    EXPECT_GE(loudness, want.minMeanDb);
    EXPECT_LE(loudness, want.maxMeanDb);
}

TEST_P(ConvertTest, OutputHasTheDescribedProperties) {
    const ConvertCase& c = GetParam();
    TempFolder folder;
    const auto source = testing_support::MakeClip(folder.Path(), {"source.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 3.0});
    const auto output = folder / c.output;
    const auto result = RunEngine(source, c.options + " -o " + output.string(), folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const MediaFacts facts = testing_support::Probe(output);
    // Compared as a substring because ffprobe's format name can list several names, for example
    // mov,mp4,m4a,3gp,3g2,mj2.
    EXPECT_NE(facts.formatName.find(c.format), std::string::npos) << facts.formatName;
    // Stream presence must match exactly, so an audio stream in AudioDisabled or a video stream in
    // an audio-only file fails the test.
    EXPECT_EQ(facts.video.has_value(), c.video.has_value());
    EXPECT_EQ(facts.audio.has_value(), c.audio.has_value());
    if (c.video) ExpectVideo(*c.video, facts);
    if (c.audio) ExpectAudio(*c.audio, facts, output);
    // Within a frame (video) or an audio frame and the encoder's priming.
    if (facts.video) {
        // One frame's worth of tolerance: at 25 fps, that is 0.04 + 0.001 s.
        EXPECT_NEAR(facts.video->duration, c.seconds, 1.0 / facts.video->frameRate + 0.001);
    }
    if (facts.audio) {
        EXPECT_NEAR(facts.audio->duration, c.seconds, 0.06);
    }
    // A finished run leaves no .part file beside the output.
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, ConvertTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// At 8 s, 1200 kbit/s of video plus 128 kbit/s of sound comes to about 1.3 MB. A 500kb cap is
// 512000 bytes, so the piece stops after roughly 3 s. It must land between 450 and 500 KiB and
// still play, with sound and picture cut within 0.1 s of each other.
TEST(ConvertBySizeTest, PieceStopsJustBelowTheSizeAndPlays) {
    TempFolder folder;
    const auto source = testing_support::MakeClip(folder.Path(), {"source.avi", {"-c:v", "mpeg4", "-c:a", "mp3"}, 8.0});
    const auto output = folder / "out_clip_1.mp4";
    const auto result = RunEngine(source, kRate + kScale640 + kMpeg4Codecs + " -ss 0 -endpos 500kb -o " + output.string(),
                                  folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const auto size = static_cast<long long>(std::filesystem::file_size(output));
    EXPECT_LE(size, 500 * 1024);
    EXPECT_GE(size, 450 * 1024);
    const MediaFacts facts = testing_support::Probe(output);
    ASSERT_TRUE(facts.video && facts.audio);
    EXPECT_GT(facts.video->duration, 1.0);
    EXPECT_LT(facts.video->duration, 7.0);
    EXPECT_NEAR(facts.audio->duration, facts.video->duration, 0.1);
}

TEST(ConvertGeometryTest, WidePictureIsCentredBetweenBlackBands) {
    TempFolder folder;
    // 320x180 at 25 fps with no sound track (the last field false), a 16:9 picture to place in a
    // 4:3 box.
    const auto source = testing_support::MakeClip(folder.Path(), {"wide.mp4", {"-c:v", "libx264"}, 1.0, "320x180", "25",
                                                                  44100, false});
    const auto output = folder / "out.mp4";
    const auto result = RunEngine(source, " -nosound " + kScale320 + kMpeg4VideoOnlyCodecs + " -o " + output.string(),
                                  folder.Path());
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const std::string luma = testing_support::GrayFrame(output, 0.5);
    // The size check confirms one byte per pixel, so row * 320 + x stays inside the string below.
    ASSERT_EQ(luma.size(), 320u * 240u);
    // 320x180 in 320x240: 30 black rows above and below the picture.
    auto rowMean = [&](int row) {
        long sum = 0;
        // Cast through unsigned char because char may be signed, and bright pixels would otherwise
        // add negative values.
        for (int x = 0; x < 320; ++x) sum += static_cast<unsigned char>(luma[static_cast<std::size_t>(row * 320 + x)]);
        return sum / 320;
    };
    // The rows probed are 0 and 27 in the top band (rows 0 to 29) and 212 and 239 in the bottom
    // band (210 to 239). Rows 33, 120 and 206 lie inside the picture (30 to 209), a few rows from
    // its edges.
    for (int row : {0, 27, 212, 239}) EXPECT_LE(rowMean(row), 20) << "row " << row;
    for (int row : {33, 120, 206}) EXPECT_GT(rowMean(row), 20) << "row " << row;
}

}  // namespace
}  // namespace kestrava_tests
