// Option texts as the engine reads them: times, sizes, frame rates, the
// option table's rules, and the filter chains' geometry.
#include <gtest/gtest.h>

#include <array>

#include "contract/CommandLine.h"
#include "contract/EngineError.h"
#include "contract/Request.h"
#include "contract/Values.h"
#include "VideoChain.h"

namespace kestrava {
namespace {

// Plain seconds, mm:ss and hh:mm:ss forms, each with an optional fraction; "01:02:03.50" gives
// 3600 + 120 + 3.5 = 3723.5. Empty text, negative values, words, four fields, a decimal comma and
// non-digit fields are all refused.
TEST(ParseTimeTest, SecondsAndClockForms) {
    const std::pair<const char*, double> cases[] = {
        {"75", 75}, {"75.5", 75.5}, {"10.000000", 10}, {"01:15.5", 75.5}, {"00:10:00", 600}, {"01:02:03.50", 3723.5},
    };
    for (const auto& [text, seconds] : cases) {
        ASSERT_TRUE(ParseTime(text)) << text;
        EXPECT_DOUBLE_EQ(*ParseTime(text), seconds) << text;
    }
    for (const char* bad : {"", "-5", "soon", "1:2:3:4", "10,5", "00:xx:00"}) EXPECT_FALSE(ParseTime(bad)) << bad;
}

TEST(ParseSizeTest, BinaryMultiplesInAnyCase) {
    // Binary multiples: 650mb is 650 x 2^20 bytes, and 4.7gb is rounded to the nearest byte. A
    // bare number with no unit is refused, as is zero.
    EXPECT_EQ(ParseSize("650mb"), 650LL << 20);
    EXPECT_EQ(ParseSize("4.7gb"), static_cast<std::int64_t>(4.7 * (1LL << 30) + 0.5));
    EXPECT_EQ(ParseSize("700MB"), 700LL << 20);
    EXPECT_EQ(ParseSize("100kb"), 100LL << 10);
    EXPECT_EQ(ParseSize("1234b"), 1234);
    for (const char* bad : {"mb", "12xb", "-1mb", "0mb", "650"}) EXPECT_FALSE(ParseSize(bad)) << bad;
}

TEST(ParseFrameRateTest, NtscRatesAreExactFractions) {
    const std::tuple<const char*, int, int> cases[] = {
        {"29.97", 30000, 1001}, {"23.976", 24000, 1001}, {"14.985", 15000, 1001}, {"25", 25, 1},
        {"13", 13, 1},          {"30000/1001", 30000, 1001},
    };
    for (const auto& [text, num, den] : cases) {
        const auto rate = ParseFrameRate(text);
        ASSERT_TRUE(rate) << text;
        // av_cmp_q compares the rationals exactly, so 29.97 must come back as 30000/1001, not as
        // 2997/100; integer rates such as 25 and 13 stay over 1.
        EXPECT_EQ(av_cmp_q(*rate, AVRational{num, den}), 0) << text << " gave " << rate->num << "/" << rate->den;
    }
    for (const char* bad : {"0", "-25", "fast", "25/0"}) EXPECT_FALSE(ParseFrameRate(bad)) << bad;
}

// The arguments start at the source or an option; no program name comes first.
CommandLine Parse(std::vector<const char*> arguments) { return ParseCommandLine(arguments); }

// Options may come before the source, and for a repeated option the last value is kept.
TEST(CommandLineTest, LastRepeatedOptionWinsInAnyOrder) {
    const CommandLine line = Parse({"-of", "lavf", "in.avi", "-ss", "5", "-of", "rawaudio", "-ss", "7", "-nosound"});
    EXPECT_EQ(line.source, "in.avi");
    EXPECT_EQ(line.container, "rawaudio");
    EXPECT_EQ(line.start, "7");
    EXPECT_TRUE(line.noSound);
}

// Playback-only options and their values are accepted, and -wid's value is kept as text.
TEST(CommandLineTest, PlaybackTuningIsAccepted) {
    const CommandLine line = Parse({"in.avi", "-slave", "-framedrop", "-autosync", "0", "-mc", "0", "-keepaspect",
                                    "-priority", "abovenormal", "-vo", "directx", "-ao", "dsound", "-colorkey",
                                    "0x000102", "-wid", "4194305"});
    EXPECT_EQ(line.source, "in.avi");
    EXPECT_EQ(line.windowId, "4194305");
}

TEST(CommandLineTest, StrayTokensAreRefused) {
    // An unknown word, an unknown option, an option missing its value, and a command line with no
    // source each throw EngineError.
    EXPECT_THROW(Parse({"in.avi", "XXX"}), EngineError);
    EXPECT_THROW(Parse({"in.avi", "-bogus"}), EngineError);
    EXPECT_THROW(Parse({"in.avi", "-ss"}), EngineError);
    EXPECT_THROW(Parse({"-nosound"}), EngineError);
}

TEST(RequestTest, ModesAndOutputContainers) {
    // -identify chooses Identify mode, and -wid without encoding options chooses Play.
    EXPECT_EQ(BuildRequest(Parse({"in.avi", "-vo", "null", "-nosound", "-identify"})).mode, Mode::Identify);
    EXPECT_EQ(BuildRequest(Parse({"in.avi", "-wid", "12"})).mode, Mode::Play);

    const Request mp3 = BuildRequest(Parse({"in.avi", "-ovc", "frameno", "-oac", "mp3lame", "-lameopts",
                                            "cbr:br=96:mode=3", "-of", "rawaudio", "-o", "x.mp3"}));
    ASSERT_TRUE(mp3.encoding && mp3.encoding->audio);
    EXPECT_EQ(mp3.encoding->muxer, "mp3");
    EXPECT_EQ(mp3.encoding->audio->bitRate, 96000);
    // mode=3 in -lameopts gives a mono stream, and br=96 gives 96000 bit/s.
    EXPECT_TRUE(mp3.encoding->audio->mono);
    EXPECT_FALSE(mp3.encoding->video);

    // Video disabled: -of lavf, then -of rawaudio; an AAC stream still goes
    // into an MP4 file, as its name says.
    const Request aac = BuildRequest(Parse({"in.avi", "-oac", "lavc", "-lavcopts", "acodec=aac:abitrate=64", "-of", "lavf",
                                            "-lavfopts", "format=mp4", "-ovc", "frameno", "-of", "rawaudio", "-o", "x.mp4"}));
    EXPECT_EQ(aac.encoding->muxer, "mp4");
    EXPECT_EQ(aac.encoding->audio->bitRate, 64000);
    EXPECT_FALSE(aac.encoding->video);
}

TEST(RequestTest, EndPositionIsATimeOrAnOutputSize) {
    // A clock-form -endpos sets a length of 600 s from the start at 60 s; a size sets outputBytes
    // instead. Each request sets only one of the two.
    const Request byTime = BuildRequest(Parse({"in.avi", "-ss", "60", "-endpos", "00:10:00", "-identify"}));
    EXPECT_DOUBLE_EQ(byTime.span.start, 60);
    EXPECT_EQ(byTime.span.length, 600);
    EXPECT_FALSE(byTime.span.outputBytes);
    const Request bySize = BuildRequest(Parse({"in.avi", "-endpos", "650mb", "-identify"}));
    EXPECT_EQ(bySize.span.outputBytes, 650LL << 20);
    EXPECT_FALSE(bySize.span.length);
}

// A filter chain, the source picture with its pixel aspect, and the size the chain should produce.
struct GeometryCase {
    const char* chain;
    Picture source;
    int width;
    int height;
};

TEST(ResizeChainTest, MinusTwoFollowsTheDisplayAspect) {
    // -2 is derived from the display aspect. 720x576 with pixels of 64:45 displays as 1024x576
    // (16:9), so a width of 320 gives 180. -2:240 on a square 720x576 gives 240 x 720 / 576 = 300.
    // With expand, the box size wins, and an empty chain rounds 161x121 down to 160x120.
    const GeometryCase cases[] = {
        {"scale=320:-2", {640, 480, {1, 1}}, 320, 240},
        {"scale=320:-2", {1280, 720, {1, 1}}, 320, 180},
        {"scale=-2:240", {720, 576, {1, 1}}, 300, 240},
        {"scale=-2:240", {480, 640, {1, 1}}, 180, 240},
        // A 16:9 DVD picture stored as 720x576.
        {"scale=320:-2", {720, 576, {64, 45}}, 320, 180},
        {"scale=320:-2,harddup,expand=320:240:-1:-1:1", {1280, 720, {1, 1}}, 320, 240},
        {"expand=320:240", {400, 200, {1, 1}}, 320, 240},
        // Odd sizes are made even for 4:2:0.
        {"", {161, 121, {1, 1}}, 160, 120},
    };
    for (const GeometryCase& c : cases) {
        const ResizedPicture resized = ResizeChain(ParseVideoFilters(c.chain), c.source);
        EXPECT_EQ(resized.width, c.width) << c.chain << " on " << c.source.width << "x" << c.source.height;
        EXPECT_EQ(resized.height, c.height) << c.chain << " on " << c.source.width << "x" << c.source.height;
    }
}

// The picture fills one side of the box; the other side is the display
// aspect's, rounded to the nearest even number (halves up), never past the
// box and with no bars.
TEST(ResizeChainTest, FitScalesIntoTheBoxKeepingTheShape) {
    // Smaller pictures are scaled up as well: 640x360 fills 1280x720. A 720x576 picture with
    // pixels of 16:15 displays as 768x576 (4:3), so 720 x 4/3 = 960. In 1920x1080, a 720x1280
    // picture gives 1080 x 9/16 = 607.5, made 608.
    const GeometryCase cases[] = {
        {"scale=1280:720:fit", {1920, 1080, {1, 1}}, 1280, 720},
        {"scale=1280:720:fit", {640, 360, {1, 1}}, 1280, 720},
        {"scale=1280:720:fit", {640, 480, {1, 1}}, 960, 720},
        // 720 x 9/16 = 405, made even upwards.
        {"scale=1280:720:fit", {720, 1280, {1, 1}}, 406, 720},
        {"scale=1280:720:fit", {1080, 1920, {1, 1}}, 406, 720},
        // Wider than the box: the width fills it. 1280 / 2.39 = 535.6.
        {"scale=1280:720:fit", {1920, 804, {1, 1}}, 1280, 536},
        // Display aspect, not stored size: 16:9 and 4:3 DVD pictures.
        {"scale=1280:720:fit", {720, 576, {64, 45}}, 1280, 720},
        {"scale=1280:720:fit", {720, 576, {16, 15}}, 960, 720},
        {"scale=1920:1080:fit", {640, 480, {1, 1}}, 1440, 1080},
        {"scale=1920:1080:fit", {720, 1280, {1, 1}}, 608, 1080},
        {"scale=1920:1080:fit", {100, 100, {1, 1}}, 1080, 1080},
        // An odd box side is not passed when the derived side rounds up
        // (721 would be 722); the filled odd side loses a line for 4:2:0.
        {"scale=721:721:fit", {100, 100, {1, 1}}, 720, 720},
        // A sliver keeps at least two pixels.
        {"scale=1280:720:fit", {4000, 2, {1, 1}}, 1280, 2},
        {"scale=1280:720:fit,harddup", {640, 480, {1, 1}}, 960, 720},
    };
    for (const GeometryCase& c : cases) {
        const ResizedPicture resized = ResizeChain(ParseVideoFilters(c.chain), c.source);
        EXPECT_EQ(resized.width, c.width) << c.chain << " on " << c.source.width << "x" << c.source.height;
        EXPECT_EQ(resized.height, c.height) << c.chain << " on " << c.source.width << "x" << c.source.height;
        // No pad filter in any result, so fit never adds bars.
        EXPECT_EQ(resized.filters.find("pad="), std::string::npos) << resized.filters;
    }
}

// 1280x720 scaled to 320x180, then expanded to 320x240 with -1 offsets, centres the picture: (240
// - 180) / 2 = 30 rows above it, hence pad=320:240:0:30.
TEST(ResizeChainTest, ExpandCentresThePicture) {
    const ResizedPicture resized = ResizeChain(ParseVideoFilters("scale=320:-2,expand=320:240:-1:-1:1"),
                                               Picture{1280, 720, {1, 1}});
    EXPECT_NE(resized.filters.find("pad=320:240:0:30:black"), std::string::npos) << resized.filters;
}

}  // namespace
}  // namespace kestrava
