// Encoder settings at the edges of what the engine's encoders open with: the
// command-line checks refuse, with one line naming the key and the value,
// what an encoder would refuse at run time, and pass what it takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/CodecSettings.h"
#include "contract/EngineError.h"
#include "contract/Request.h"

namespace kestrava {
namespace {

// Holds one command line and its verdict: the exact refusal text, or nullptr when the checks must
// let the line pass.
struct SettingCase {
    std::vector<std::string> options;  // after "in.avi"
    const char* refusal;               // nullptr: accepted
};

// Builds a video-only request to MP4 through lavc; the lavcopts string is the value under test.
std::vector<std::string> Video(const std::string& lavcopts) {
    return {"-nosound", "-ovc", "lavc", "-of", "lavf", "-o", "out.mp4", "-lavcopts", lavcopts};
}
// Builds an MP3 request through mp3lame into raw audio. The rate defaults to 44100 and becomes the
// -srate value under test.
std::vector<std::string> Mp3(const std::string& lameopts, const std::string& rate = "44100") {
    return {"-ovc", "frameno", "-oac", "mp3lame", "-lameopts", lameopts, "-srate", rate, "-of", "rawaudio", "-o", "out.mp3"};
}
// Builds an AAC request through lavc with -ovc frameno, which sets no lavc video encoder;
// KeysAnotherEncoderReadsAreLeftToIt uses it to show that video keys in lavcopts are then not
// read.
std::vector<std::string> Aac(const std::string& lavcopts) {
    return {"-ovc", "frameno", "-oac", "lavc", "-lavcopts", lavcopts, "-of", "rawaudio", "-o", "out.mp4"};
}

// Prepends the input name, asks RequestRefusal for its verdict, and compares the whole text. The
// case's options, joined by spaces, label any failure.
void ExpectVerdicts(std::span<const SettingCase> cases) {
    for (const SettingCase& c : cases) {
        std::vector<std::string> arguments = {"in.avi"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        // nullopt means the checks let the request pass; otherwise the value is the single line of
        // the refusal.
        const std::optional<std::string> refusal = RequestRefusal(arguments);
        std::string what;
        for (const std::string& option : c.options) what += option + " ";
        if (c.refusal)
            EXPECT_EQ(refusal, std::string(c.refusal)) << what;
        else
            EXPECT_EQ(refusal, std::nullopt) << what;
    }
}

// Bit-rate bounds are inclusive, from 1 to 1000000 kbit/s. Suffixes, words, empty values, 0 and
// 1000001 all get the same message, and for x264 so do fractional vrc_maxrate values. The
// encoder-specific keys keyint, mbd, subcmp and coder each report their own range.
TEST(CodecSettingsTest, VideoKeysTakeWholeNumbersWithinTheEncodersBounds) {
    const SettingCase cases[] = {
        {Video("vcodec=mpeg4:vbitrate=1"), nullptr},
        {Video("vcodec=h264:vbitrate=1000000"), nullptr},
        {Video("vcodec=mpeg4:vbitrate=12k"),
         "unusable value \"12k\" for vbitrate: it takes a whole number of kbit/s from 1 to 1000000"},
        {Video("vcodec=h264:vbitrate=fast"),
         "unusable value \"fast\" for vbitrate: it takes a whole number of kbit/s from 1 to 1000000"},
        {Video("vcodec=mpeg4:vbitrate=0"),
         "unusable value \"0\" for vbitrate: it takes a whole number of kbit/s from 1 to 1000000"},
        {Video("vcodec=h264:vbitrate=1000001"),
         "unusable value \"1000001\" for vbitrate: it takes a whole number of kbit/s from 1 to 1000000"},
        {Video("vcodec=mpeg4:vbitrate="),
         "unusable value \"\" for vbitrate: it takes a whole number of kbit/s from 1 to 1000000"},
        {Video("vcodec=h264:vrc_maxrate=1.5"),
         "unusable value \"1.5\" for vrc_maxrate: it takes a whole number of kbit/s from 1 to 1000000"},
        // One typed rate written as the maximum first and the target later is
        // named as the bit rate.
        {Video("vcodec=h264:vrc_maxrate=12k:vratetol=10:vbitrate=12k"),
         "unusable value \"12k\" for vbitrate: it takes a whole number of kbit/s from 1 to 1000000"},
        {Video("vcodec=h264:keyint=0"), "unusable value \"0\" for keyint: it takes a whole number from 1 to 100000"},
        {Video("vcodec=mpeg4:mbd=3"), "unusable value \"3\" for mbd: it takes a whole number from 0 to 2"},
        {Video("vcodec=mpeg4:cmp=2:subcmp=16"), "unusable value \"16\" for subcmp: it takes a whole number from 0 to 15"},
        {Video("vcodec=h264:coder=cabac"), "unusable value \"cabac\" for coder: it takes a whole number from 0 to 1"},
    };
    ExpectVerdicts(cases);
}

TEST(CodecSettingsTest, QuantizerBoundsDifferBetweenTheEncoders) {
    // x264 quantizers run from 1 to 69, MPEG-4 quantizers from 1 to 31. Only MPEG-4 needs vqmax at
    // least vqmin: with no vqmin given it compares against 2, and with a repeated vqmin only the
    // last (5) counts.
    const SettingCase cases[] = {
        {Video("vcodec=h264:vqmin=low"), "unusable value \"low\" for vqmin: it takes a whole number from 1 to 69"},
        {Video("vcodec=h264:vqmin=69:vqmax=69"), nullptr},
        {Video("vcodec=h264:vqmax=70"), "unusable value \"70\" for vqmax: it takes a whole number from 1 to 69"},
        {Video("vcodec=h264:vqmin=0"), "unusable value \"0\" for vqmin: it takes a whole number from 1 to 69"},
        // x264 takes a minimum above the maximum; the MPEG-4 encoder does not
        // open with one, nor with a minimum above 31.
        {Video("vcodec=h264:vqmin=31:vqmax=1"), nullptr},
        {Video("vcodec=mpeg4:vqmin=31"), nullptr},
        {Video("vcodec=mpeg4:vqmin=32"), "unusable value \"32\" for vqmin: it takes a whole number from 1 to 31"},
        {Video("vcodec=mpeg4:vqmin=20:vqmax=10"),
         "unusable value \"10\" for vqmax: the mpeg4 encoder needs vqmax at least vqmin (20)"},
        {Video("vcodec=mpeg4:vqmin=10:vqmax=10"), nullptr},
        // Against the encoder's own minimum of 2 when none is given.
        {Video("vcodec=mpeg4:vqmax=1"), "unusable value \"1\" for vqmax: the mpeg4 encoder needs vqmax at least vqmin (2)"},
        {Video("vcodec=mpeg4:vqmax=2"), nullptr},
        // The last of a repeated key counts, as the encoder reads it.
        {Video("vcodec=mpeg4:vqmin=20:vqmax=10:vqmin=5"), nullptr},
    };
    ExpectVerdicts(cases);
}

TEST(CodecSettingsTest, Mpeg4MaximumRateIsNotBelowTheBitRate) {
    // For MPEG-4, vrc_maxrate is compared with vbitrate, or with 800 when no vbitrate is given.
    // x264 makes no such comparison.
    const SettingCase cases[] = {
        {Video("vcodec=mpeg4:vrc_maxrate=1200:vbitrate=1200"), nullptr},
        {Video("vcodec=mpeg4:vrc_maxrate=100:vbitrate=1200"),
         "unusable value \"100\" for vrc_maxrate: the mpeg4 encoder needs vrc_maxrate at least vbitrate (1200)"},
        {Video("vcodec=mpeg4:vrc_maxrate=100"),
         "unusable value \"100\" for vrc_maxrate: the mpeg4 encoder needs vrc_maxrate at least vbitrate (800)"},
        {Video("vcodec=h264:vrc_maxrate=100:vbitrate=1200"), nullptr},
    };
    ExpectVerdicts(cases);
}

TEST(CodecSettingsTest, H264LevelsAreTheOnesX264Knows) {
    // Builds and checks an x264 video request in which only the level changes.
    const auto refusal = [](const std::string& level) {
        std::vector<std::string> arguments = {"in.avi"};
        for (const std::string& option : Video("vcodec=h264:level=" + level)) arguments.push_back(option);
        return RequestRefusal(arguments);
    };
    // The accepted levels come from both ends of the list. 14 falls between listed values, 8 and
    // 63 lie outside it, and the dotted form 1.3 is refused; each message spells out the full
    // list.
    for (const char* level : {"9", "10", "13", "22", "31", "42", "52", "62"}) EXPECT_EQ(refusal(level), std::nullopt) << level;
    for (const std::string level : {"14", "8", "63", "1.3"})
        EXPECT_EQ(refusal(level), "unusable value \"" + level +
                                      "\" for level: it takes one of 9, 10, 11, 12, 13, 20, 21, 22, 30, 31, 32, 40, 41, "
                                      "42, 50, 51, 52, 60, 61, 62");
}

TEST(CodecSettingsTest, H264ProfilesAreNamedAsX264NamesThem) {
    // Profile names are matched with case: "High" is refused. The empty value and numbers are
    // refused too, while MPEG-4's own profile key is passed through unchecked.
    const SettingCase cases[] = {
        {Video("vcodec=h264:profile=baseline"), nullptr},
        {Video("vcodec=h264:profile=main:level=31"), nullptr},
        {Video("vcodec=h264:profile=high:level=40"), nullptr},
        {Video("vcodec=h264:profile=High"), "unusable value \"High\" for profile: it takes one of baseline, main, high"},
        {Video("vcodec=h264:profile=high10"),
         "unusable value \"high10\" for profile: it takes one of baseline, main, high"},
        {Video("vcodec=h264:profile="), "unusable value \"\" for profile: it takes one of baseline, main, high"},
        {Video("vcodec=h264:profile=2"), "unusable value \"2\" for profile: it takes one of baseline, main, high"},
        // The profile of MPEG-4 is the engine's own.
        {Video("vcodec=mpeg4:profile=high"), nullptr},
    };
    ExpectVerdicts(cases);
    // Each name in kH264Profiles reads as its index, so the order of that table fixes the number
    // ReadSetting returns. A name outside the table throws EngineError.
    const SettingRule* profile = FindSettingRule("profile", kH264Reader);
    ASSERT_NE(profile, nullptr);
    for (int named = 0; named < static_cast<int>(std::size(kH264Profiles)); ++named)
        EXPECT_EQ(ReadSetting(*profile, std::string(kH264Profiles[named])), named);
    EXPECT_THROW(ReadSetting(*profile, "extended"), EngineError);
    // The MPEG-4 reader has no rule for profile, which is why mpeg4:profile=high passes.
    EXPECT_EQ(FindSettingRule("profile", kMpeg4Reader), nullptr);
}

TEST(CodecSettingsTest, KeysAnotherEncoderReadsAreLeftToIt) {
    // A key is checked only for an encoder that reads it. Another encoder's keys with out-of-range
    // values pass, as do keys without values and keys the engine leaves for run-time warnings.
    const SettingCase cases[] = {
        // MPEG-4 does not read level or coder, x264 not mbd or cmp.
        {Video("vcodec=mpeg4:level=14:coder=5"), nullptr},
        {Video("vcodec=h264:mbd=9:cmp=99"), nullptr},
        // The converter's switches and keys the engine does not read.
        {Video("vcodec=h264:bit_exact:v4mv:qpel:trell=lambda:vme=1:aglobal=1:vglobal=1"), nullptr},
        {Video("vcodec=mpeg4:trell=yes:v4mv=yes:aic=2"), nullptr},
        // Unknown keys are warned about at run time, not refused.
        {Video("vcodec=mpeg4:vpass=2"), nullptr},
        // Without video no video key is read.
        {Aac("acodec=aac:abitrate=96:vbitrate=lots"), nullptr},
    };
    ExpectVerdicts(cases);
}

TEST(CodecSettingsTest, AudioBitRatesSampleRatesAndModes) {
    // Bounds are inclusive whole numbers: br from 8 to 640, mode from 0 to 3, and -srate from 8000
    // to 192000. abitrate shares br's bounds, and AAC ignores the MP3 keys.
    const SettingCase cases[] = {
        {Mp3("cbr:br=8:mode=0"), nullptr},
        {Mp3("cbr:br=640:mode=3"), nullptr},
        {Mp3("cbr:br=12k:mode=0"), "unusable value \"12k\" for br: it takes a whole number of kbit/s from 8 to 640"},
        {Mp3("cbr:br=7"), "unusable value \"7\" for br: it takes a whole number of kbit/s from 8 to 640"},
        {Mp3("cbr:br=128:mode=stereo"), "unusable value \"stereo\" for mode: it takes a whole number from 0 to 3"},
        {Mp3("cbr:br=128:mode=4"), "unusable value \"4\" for mode: it takes a whole number from 0 to 3"},
        {Mp3("cbr:br=128", "8000"), nullptr},
        {Mp3("cbr:br=128", "192000"), nullptr},
        {Mp3("cbr:br=128", "7999"), "unusable value \"7999\" for -srate: it takes a whole number from 8000 to 192000"},
        {Mp3("cbr:br=128", "CD"), "unusable value \"CD\" for -srate: it takes a whole number from 8000 to 192000"},
        {Mp3("cbr:br=128", "44100.5"),
         "unusable value \"44100.5\" for -srate: it takes a whole number from 8000 to 192000"},
        {Aac("acodec=aac:abitrate=320"), nullptr},
        {Aac("acodec=aac:abitrate=high"), "unusable value \"high\" for abitrate: it takes a whole number of kbit/s from 8 to 640"},
        {Aac("acodec=aac:abitrate=641"), "unusable value \"641\" for abitrate: it takes a whole number of kbit/s from 8 to 640"},
        // Keys of the other audio encoder are not read.
        {Aac("acodec=aac:br=lots:mode=9"), nullptr},
    };
    ExpectVerdicts(cases);
}

TEST(CodecSettingsTest, VolumeGainIsAFiniteNumberOfDecibelsWithinBounds) {
    // The bounds of -200 and +60 dB are inclusive, and the db suffix is read in either case. A
    // bare number passes, while NaN, 1e400 (too large for a double), a missing number and -200.5
    // are refused.
    const std::pair<const char*, const char*> cases[] = {
        {"volume=-200db:sc", nullptr},
        {"volume=+60dB:sc", nullptr},
        {"volume=-10db:sc", nullptr},
        {"volume=3", nullptr},
        {"volume=61db:sc", "unusable value \"61db\" for volume: it takes a gain from -200 to 60 dB"},
        {"volume=-200.5db:sc", "unusable value \"-200.5db\" for volume: it takes a gain from -200 to 60 dB"},
        {"volume=louddb:sc", "unusable value \"louddb\" for volume: it takes a gain from -200 to 60 dB"},
        {"volume=nandb:sc", "unusable value \"nandb\" for volume: it takes a gain from -200 to 60 dB"},
        {"volume=1e400db:sc", "unusable value \"1e400db\" for volume: it takes a gain from -200 to 60 dB"},
        {"volume=db:sc", "unusable value \"db\" for volume: it takes a gain from -200 to 60 dB"},
    };
    for (const auto& [filter, refusal] : cases) {
        std::vector<std::string> arguments = {"in.avi", "-af", filter};
        // Each volume filter is checked inside an otherwise valid MP3 request.
        for (const std::string& option : Mp3("cbr:br=128")) arguments.push_back(option);
        if (refusal)
            EXPECT_EQ(RequestRefusal(arguments), std::string(refusal)) << filter;
        else
            EXPECT_EQ(RequestRefusal(arguments), std::nullopt) << filter;
    }
}

// The engine reads the settings by the same rules when it sets up its
// encoders: what the checks let through reads as the number it says.
TEST(CodecSettingsTest, ReadValuesAreTheNumbersGiven) {
    // What the checks pass must read back as the plain number given: "768" reads as 768.
    const SettingRule* bitRate = FindSettingRule("vbitrate", kH264Reader);
    ASSERT_NE(bitRate, nullptr);
    EXPECT_EQ(ReadSetting(*bitRate, "768"), 768);
    const SettingRule* trellis = FindSettingRule("trell", kMpeg4Reader);
    ASSERT_NE(trellis, nullptr);
    // An empty value, yes, 1 and lambda all read as trellis on (1); 0 and no read as off (0).
    for (const char* on : {"", "yes", "1", "lambda"}) EXPECT_EQ(ReadSetting(*trellis, on), 1) << on;
    for (const char* off : {"0", "no"}) EXPECT_EQ(ReadSetting(*trellis, off), 0) << off;
    // The volume gain is read through OptionRule, not through a per-encoder rule; +5db reads as
    // 5.0.
    EXPECT_DOUBLE_EQ(ReadDecibels(OptionRule("volume"), "+5db"), 5.0);
    // Text the checks refuse also throws when read directly, so the engine cannot take a value the
    // checks did not pass.
    EXPECT_THROW(ReadSetting(*bitRate, "12k"), EngineError);
    EXPECT_EQ(FindSettingRule("level", kMpeg4Reader), nullptr);
    // The AAC reader has no rule for -srate, just as the MPEG-4 reader has none for level.
    EXPECT_EQ(FindSettingRule("-srate", kAacReader), nullptr);
    // volume is not a known setting key, since it is given as an -af filter, while aic is known.
    EXPECT_FALSE(IsKnownSetting("volume"));
    EXPECT_TRUE(IsKnownSetting("aic"));
}

}  // namespace
}  // namespace kestrava
