// Command lines and sources the engine must refuse: one line on standard
// error, a non-zero status, and no output file.
#include <gtest/gtest.h>

#include "EngineRun.h"
#include "FileText.h"
#include "MediaFixtures.h"
#include "TempFolder.h"

namespace kestrava_tests {
namespace {

using testing_support::TempFolder;

struct RefusalCase {
    const char* name;
    const char* options;
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

const char kMp4Tail[] = " -of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames";

const RefusalCase kRefusals[] = {
    // What the converter writes when both video and audio are disabled.
    {"BothDisabled", " -nosound  XXX  -ovc frameno -of rawaudio "},
    // An MP3 job with audio disabled carries nothing to write.
    {"Mp3WithoutSound", " -nosound "},
    {"UnknownOption", " -nosound -ovc lavc -bogus 1 -of lavf"},
    {"UnusableVolume", " -af volume=Normalizedb:sc -srate 44100 -ovc frameno -oac mp3lame -of rawaudio"},
    {"UnusableSampleRate", " -srate fast -ovc frameno -oac mp3lame -of rawaudio"},
    {"UnusableStart", " -ss soon -ovc frameno -oac mp3lame -of rawaudio"},
    {"UnusableEnd", " -endpos 12xb -ovc frameno -oac mp3lame -of rawaudio"},
    {"UnusableScale", " -nosound -vf scale=-2:-2 -ovc lavc"},
    {"UnknownFilter", " -nosound -vf blur=3 -ovc lavc"},
    {"UnusableBitRate", " -nosound -ovc lavc -lavcopts vcodec=mpeg4:vbitrate=lots"},
    {"UnknownVideoCodec", " -nosound -ovc lavc -lavcopts vcodec=theora"},
    // A side taken from the source's aspect (4:3) comes out wider than the
    // MPEG-4 encoder takes, which only the encoder can tell.
    {"EncoderRefusesDerivedSize", " -nosound -vf scale=-2:7000 -ovc lavc"},
    // A split piece that starts after the end of the source holds nothing.
    {"StartPastTheEnd", " -ss 30 -endpos 10 -srate 44100 -ovc frameno -oac mp3lame -of rawaudio"},
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, EndsWithOneLineAndNoFile) {
    TempFolder folder;
    const auto source = testing_support::MakeClip(folder.Path(), {"source.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 1.0});
    const auto output = folder / "out" / "result.mp4";
    std::string options = GetParam().options;
    if (options.find("-ovc lavc") != std::string::npos && options.find("-of ") == std::string::npos) options += kMp4Tail;
    const auto result = RunEngine(source, options + " -o " + output.string(), folder.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.exitCode << ": " << result.err;
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(output.string() + ".part"));
}

INSTANTIATE_TEST_SUITE_P(CommandLines, RefusalTest, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UnwritableOutputTest, EndsWithOneLine) {
    TempFolder folder;
    const auto source = testing_support::MakeClip(folder.Path(), {"source.mp4", {"-c:v", "libx264", "-c:a", "aac"}, 1.0});
    // No process may create files in /proc, whoever runs the tests.
    const auto result = RunEngine(source, " -srate 44100 -ovc frameno -oac mp3lame -of rawaudio -o /proc/out.mp3",
                                  folder.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
}

struct BadSource {
    const char* name;
    const char* content;  // nullptr: the file does not exist
};

void PrintTo(const BadSource& c, std::ostream* out) { *out << c.name; }

const BadSource kBadSources[] = {
    {"NotMedia", "This is a shopping list, not a film.\nMilk\nBread\n"},
    {"Empty", ""},
    {"Missing", nullptr},
};

class BadSourceTest : public testing::TestWithParam<BadSource> {
protected:
    std::filesystem::path MakeSource() {
        const auto path = folder_ / "source.avi";
        if (GetParam().content) testing_support::WriteText(path, GetParam().content);
        return path;
    }
    TempFolder folder_;
};

TEST_P(BadSourceTest, IdentifyWritesNoRecord) {
    const auto result = RunEngine(MakeSource(), " -vo null -nosound -identify", folder_.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(folder_ / "videoinfo.dat"));
    EXPECT_EQ(result.out.find("ID_LENGTH"), std::string::npos);
}

TEST_P(BadSourceTest, ConvertWritesNoFile) {
    const auto output = folder_ / "out.mp3";
    const auto result = RunEngine(MakeSource(), " -srate 44100 -ovc frameno -oac mp3lame -of rawaudio -o " + output.string(),
                                  folder_.Path());
    EXPECT_TRUE(FailedWithOneLine(result)) << result.err;
    EXPECT_FALSE(std::filesystem::exists(output));
}

INSTANTIATE_TEST_SUITE_P(Sources, BadSourceTest, testing::ValuesIn(kBadSources),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava_tests
