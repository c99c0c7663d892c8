/*
 * Checks the exact command text built from a Job. BaseJob makes a preset-0 file job on a 640 by
 * 480 source. Each case applies one change, and the output of BuildConversionCommand is compared
 * with a string assembled from the shared clauses below. PieceOf picks the whole, split or last
 * piece the command covers, with 30-second pieces counted from the clip start. Later tests call
 * AudioFilterChain, FormatClause, ParseVideoSize, IsSplitJob and SplitValue directly, and use
 * platform::SplitCommandLine to show that paths and setting texts stay inside their own arguments.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/CommandBuilder.h"
#include "model/Presets.h"
#include "platform/CommandLine.h"

using namespace engine;
using model::Job;

namespace {

// Engine path given to the builder; each expected line starts with it.
const std::string kEngine = "/opt/zelvane/kestrava";
// Folder clause that closes every command, built from the folder passed as the builder's last
// argument.
const std::string kFolderClause = " -currentfolder \"/home/u/.cache/zelvane/\" ";
// The source path is quoted, with one space on each side.
const std::string kFileSource = " \"/media/In Put/Clip.AVI\" ";
// Audio chain when channel and volume are default: no -af, which leaves two spaces before -srate.
const std::string kDefaultAudio = "  -srate 44100 ";
// Preset 0's 320x240 box on a 4:3 source: the width is scaled, the height follows at -2, and
// expand pads to the full box.
const std::string kScale320 = " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 ";
const std::string kMpeg4WithAudio =
    " -oac lavc -ovc lavc -lavcopts acodec=aac:abitrate=128:vcodec=mpeg4:vbitrate=1200:mbd=2:cmp=2:"
    "subcmp=2:trell=yes:v4mv=yes:aic=2:vglobal=1:aglobal=1 -ffourcc mp4v -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames";
// Without audio, -oac and the acodec and abitrate options are dropped.
const std::string kMpeg4WithoutAudio =
    " -ovc lavc -lavcopts vcodec=mpeg4:vbitrate=1200:mbd=2:cmp=2:subcmp=2:trell=yes:v4mv=yes:aic=2:"
    "vglobal=1:aglobal=1 -ffourcc mp4v -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames";
const std::string kH264WithAudio =
    " -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=1:vqmax=31:vrc_maxrate=768:vratetol=10:"
    "bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:acodec=aac:vbitrate=768:abitrate=128:v4mv:qpel:"
    "trell=lambda:mbd=1:vme=1  -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames ";
// As the h264 clause with audio, minus acodec and abitrate.
const std::string kH264WithoutAudio =
    " -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=1:vqmax=31:vrc_maxrate=768:vratetol=10:"
    "bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:vbitrate=768:v4mv:qpel:trell=lambda:mbd=1:vme=1 "
    "-of lavf -lavfopts format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames ";
// With video disabled the output stays an MP4 of the audio, and -ovc frameno comes last.
const std::string kAudioOnlyMp4 =
    " -oac lavc -lavcopts acodec=aac:abitrate=128 -ffourcc mp4v -of lavf -lavfopts "
    "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames -ovc frameno ";
// MP3 output writes raw audio through mp3lame at a constant 128, with no scale filter.
const std::string kMp3 = "  -ovc frameno -oac mp3lame -lameopts  cbr:br=128:mode=0 -of rawaudio ";

// A file Job as preset 0 makes it, on a 640 by 480 source.
Job BaseJob() {
    Job job;
    model::ApplyNewJobSettings(job, 0, model::InitialProfileRows());
    // clipEnd equals the 100-second duration, so a job without Clip covers the whole source.
    job.clipEnd = 100.0;
    job.sourcePath = "/media/In Put/Clip.AVI";
    job.outputPath = "/out/Clip.mp4";
    job.duration = 100.0;
    job.videoWidth = 640;
    job.videoHeight = 480;
    return job;
}

void Clip(Job& job) {
    job.clipVideo = 1;
    // Clip window 12.5 to 80.25, which is 67.75 seconds long.
    job.clipStart = 12.5;
    job.clipEnd = 80.25;
}

void H264(Job& job) {
    job.videoCodec = "h264";
    job.videoBitrate = "768";
}

enum class Piece { Whole, Split1, Split2, Split3, LastOf3 };

// Pieces of 30 s each, the first starting at the clip start.
ConversionPiece PieceOf(const Job& job, Piece piece) {
    // Piece n starts (n-1)*30 s after clipStart: Split3 on an unclipped job starts at 60, and
    // LastOf3 on a clip starts at 12.5+60=72.5.
    constexpr double kPieceLength = 30.0;
    switch (piece) {
        case Piece::Whole: return WholeJobPiece(job);
        case Piece::Split1: return SplitPiece(job, 1, job.clipStart);
        case Piece::Split2: return SplitPiece(job, 2, job.clipStart + kPieceLength);
        case Piece::Split3: return SplitPiece(job, 3, job.clipStart + 2 * kPieceLength);
        case Piece::LastOf3: return LastClipPiece(job, 3, job.clipStart + 2 * kPieceLength);
    }
    // Reached only by a value outside the enum.
    return {};
}

struct CommandCase {
    // Printed with any failing comparison, naming the case.
    const char* name;
    // Applied to a fresh BaseJob before the command is built.
    std::function<void(Job&)> change;
    Piece piece;
    std::string expected;
};

TEST(CommandBuilderTest, JobsGiveTheirExactCommandLines) {
    const std::string wholeOut = " -o \"/out/Clip.mp4\"";
    // -ss is clipStart and -endpos the window length: 80.25-12.5 gives 67.75.
    const std::string clipWindow = " -ss 12.500000 -endpos 67.750000 ";
    const CommandCase cases[] = {
        {"mpeg4 with audio, whole source", [](Job&) {}, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio + wholeOut + kFolderClause},
        {"mpeg4 without audio", [](Job& j) { j.audioDisabled = "yes"; }, Piece::Whole,
         kEngine + kFileSource + " -nosound " + kScale320 + kMpeg4WithoutAudio + wholeOut + kFolderClause},
        {"h264 with audio, clip", [](Job& j) { H264(j); Clip(j); }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kH264WithAudio + clipWindow + wholeOut +
             kFolderClause},
        {"h264 without audio", [](Job& j) { H264(j); j.audioDisabled = "yes"; }, Piece::Whole,
         kEngine + kFileSource + " -nosound " + kScale320 + kH264WithoutAudio + wholeOut + kFolderClause},
        {"capital H264 is MPEG-4", [](Job& j) { j.videoCodec = "H264"; }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio + wholeOut + kFolderClause},
        {"frame rate", [](Job& j) { j.videoFrameRate = "29.97"; }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + " -ofps 29.97" + kMpeg4WithAudio + wholeOut +
             kFolderClause},
        {"an empty frame rate keeps the source's", [](Job& j) { j.videoFrameRate = ""; }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio + wholeOut + kFolderClause},
        {"a blank frame rate keeps the source's", [](Job& j) { j.videoFrameRate = " \" "; }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio + wholeOut + kFolderClause},
        {"video disabled keeps an MP4 of the audio", [](Job& j) { j.videoDisabled = "yes"; }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kAudioOnlyMp4 + wholeOut + kFolderClause},
        {"video and audio disabled",
         [](Job& j) { j.videoDisabled = "yes"; j.audioDisabled = "yes"; }, Piece::Whole,
         kEngine + kFileSource + " -nosound  XXX  -ovc frameno -of rawaudio " + wholeOut + kFolderClause},
        {"mp3, whole source", [](Job& j) { j.outputFormat = "mp3"; j.outputPath = "/out/Clip.mp3"; },
         Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kMp3 + " -o \"/out/Clip.mp3\"" + kFolderClause},
        {"mp3 clip ignores split",
         [](Job& j) { j.outputFormat = "MP3"; j.split = "650 MB"; Clip(j); }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kMp3 + clipWindow + wholeOut + kFolderClause},
        {"mp3 without audio", [](Job& j) { j.outputFormat = "mp3"; j.audioDisabled = "yes"; }, Piece::Whole,
         kEngine + kFileSource + " -nosound " + " -o \"/out/Clip.mp3\"" + kFolderClause},
        {"whole output takes the format, clip output the stored path",
         [](Job& j) { j.outputFormat = "mov"; }, Piece::Whole,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio + " -o \"/out/Clip.mov\"" +
             kFolderClause},
        {"split whole source, piece 1", [](Job& j) { j.split = "650 MB"; }, Piece::Split1,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio + " -ss 0 -endpos 650mb " +
             " -o \"/out/Clip_clip_1.mp4\"" + kFolderClause},
        {"split whole source, piece 3", [](Job& j) { j.split = "00:10:00"; }, Piece::Split3,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio +
             " -ss 60.000000 -endpos 00:10:00 " + " -o \"/out/Clip_clip_3.mp4\"" + kFolderClause},
        {"split clip, piece 1", [](Job& j) { j.split = " 4.7 GB "; Clip(j); }, Piece::Split1,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio +
             " -ss 12.500000 -endpos 4.7gb " + " -o \"/out/Clip_clip_1.mp4\"" + kFolderClause},
        {"split clip, middle piece", [](Job& j) { j.split = "00:00:30"; Clip(j); }, Piece::Split2,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio +
             " -ss 42.500000 -endpos 00:00:30 " + " -o \"/out/Clip_clip_2.mp4\"" + kFolderClause},
        {"split clip, last piece", [](Job& j) { j.split = "00:00:30"; Clip(j); }, Piece::LastOf3,
         kEngine + kFileSource + kDefaultAudio + kScale320 + kMpeg4WithAudio +
             " -ss 72.500000 -endpos 7.750000 " + " -o \"/out/Clip_clip_3.mp4\"" + kFolderClause},
        {"dvd title with audio and subtitle",
         [](Job& j) {
             // An upper-case drive source still gives the lower-case device "e:".
             j.sourcePath = "DVD_DRIVE_E";
             j.isDvd = 1;
             j.dvdTitle = 2;
             j.dvdChapterFrom = 1;
             j.dvdChapterTo = 4;
             j.dvdAudioId = 128;
             // Subtitle id 0 still adds -sid 0; only -1 leaves an option out, as the next case
             // shows.
             j.dvdSubtitleId = 0;
             j.outputPath = "/out/DVD_DRIVE_E.mp4";
         },
         Piece::Whole,
         kEngine + " dvd://2 -dvd-device \"e:\" -chapter 1-4  -aid 128  -sid 0 " + kDefaultAudio + kScale320 +
             kMpeg4WithAudio + " -o \"/out/DVD_DRIVE_E.mp4\"" + kFolderClause},
        {"dvd title without audio or subtitle choice",
         [](Job& j) {
             j.sourcePath = "dvd_drive_g";
             j.dvdTitle = 1;
             j.dvdChapterFrom = 3;
             j.dvdChapterTo = 3;
             j.dvdAudioId = -1;
             j.dvdSubtitleId = -1;
         },
         Piece::Whole,
         kEngine + " dvd://1 -dvd-device \"g:\" -chapter 3-3 " + kDefaultAudio + kScale320 + kMpeg4WithAudio +
             wholeOut + kFolderClause},
        {"paths with quotes and spaces",
         [](Job& j) {
             // Double quotes inside a path are escaped with a backslash within the quoted
             // argument.
             j.sourcePath = "/media/my \"best\" clip.avi";
             j.outputPath = "/out/a \"b\" -o x.mp4";
         },
         Piece::Whole,
         kEngine + " \"/media/my \\\"best\\\" clip.avi\" " + kDefaultAudio + kScale320 + kMpeg4WithAudio +
             " -o \"/out/a \\\"b\\\" -o x.mp4\"" + kFolderClause},
    };
    // Each case starts from its own fresh BaseJob, so no change carries over to the next case.
    for (const CommandCase& c : cases) {
        Job job = BaseJob();
        c.change(job);
        EXPECT_EQ(BuildConversionCommand(job, PieceOf(job, c.piece), kEngine, "/home/u/.cache/zelvane/"),
                  c.expected)
            << c.name;
    }
}

// A new Job of each profile box entry, on a 640 by 480 source: the four
// first entries' lines stay as they have always been.
TEST(CommandBuilderTest, EachPresetGivesANewJobItsCommandLine) {
    const std::string out = " -o \"/out/Clip.mp4\"";
    const std::string h264At1200 =
        " -oac lavc -ovc lavc -lavcopts keyint=500:level=13:vqmin=1:vqmax=31:vrc_maxrate=1200:vratetol=10:"
        "bit_exact:coder=0:aglobal=1:vglobal=1:vcodec=h264:acodec=aac:vbitrate=1200:abitrate=128:v4mv:qpel:"
        "trell=lambda:mbd=1:vme=1  -of lavf -lavfopts "
        "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames ";
    // Builds the fit scale and the high-profile h264 options from the size box, level and rate,
    // with 160 audio.
    const auto highProfile = [](const char* size, const char* level, const char* rate) {
        return std::string(" -vf scale=") + size + ":fit,harddup " +
               " -oac lavc -ovc lavc -lavcopts profile=high:level=" + level + ":keyint=250:vqmin=1:vqmax=31:" +
               "vrc_maxrate=" + rate + ":vratetol=10:bit_exact:aglobal=1:vglobal=1:vcodec=h264:vbitrate=" + rate +
               ":trell=1:acodec=aac:abitrate=160 -of lavf -lavfopts "
               "format=mp4:i_certify_that_my_video_stream_does_not_use_b_frames ";
    };
    // Expected text between the source and the folder clause for each preset. Preset 3 ends in
    // .mp3 even though BaseJob's path ends in .mp4, because the whole output takes the format.
    const std::pair<int, std::string> cases[] = {
        {0, kDefaultAudio + kScale320 + kMpeg4WithAudio + out},
        {1, kDefaultAudio + " -vf scale=640:-2,harddup,expand=640:480:-1:-1:1 " + kMpeg4WithAudio + out},
        {2, kDefaultAudio + kScale320 + h264At1200 + out},
        {3, kDefaultAudio + kMp3 + " -o \"/out/Clip.mp3\""},
        {4, kDefaultAudio + highProfile("1280:720", "31", "2500") + out},
        {5, kDefaultAudio + highProfile("1920:1080", "40", "5000") + out},
    };
    for (const auto& [preset, format] : cases) {
        Job job = BaseJob();
        // Runs the new-job settings again over BaseJob, this time with the preset under test.
        model::ApplyNewJobSettings(job, preset, model::InitialProfileRows());
        EXPECT_EQ(BuildConversionCommand(job, WholeJobPiece(job), kEngine, "/home/u/.cache/zelvane/"),
                  kEngine + kFileSource + format + kFolderClause)
            << "preset " << preset;
    }
}

// The phone profiles leave the shape to the engine, which knows the source's
// display aspect: the same line for any source, and a typed size is the box.
TEST(CommandBuilderTest, PhoneProfilesScaleIntoTheirSizeWhateverTheSource) {
    // Wide, 4:3 and portrait sources must all give the same scale text.
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{640, 480}, std::pair{720, 1280}}) {
        Job job = BaseJob();
        model::ApplyNewJobSettings(job, 4, model::InitialProfileRows());
        job.videoWidth = width;
        job.videoHeight = height;
        EXPECT_NE(FormatClause(job).find(" -vf scale=1280:720:fit,harddup "), std::string::npos) << width;
        // A typed size, even with a capital X, replaces the profile's box.
        job.videoSize = "854X480";
        EXPECT_NE(FormatClause(job).find(" -vf scale=854:480:fit,harddup "), std::string::npos) << width;
        // Disabling audio drops abitrate but keeps the profile and level options.
        job.audioDisabled = "yes";
        EXPECT_EQ(FormatClause(job).find("abitrate"), std::string::npos);
        EXPECT_NE(FormatClause(job).find("profile=high:level=31:"), std::string::npos);
    }
}

TEST(CommandBuilderTest, NoFileNameCanAddArguments) {
    Job job = BaseJob();
    // The source holds a quote, a -o and a trailing backslash, and each must come back unchanged
    // as one argument.
    job.sourcePath = "/media/odd \" -o /etc/passwd \"\\";
    job.outputPath = "/out/trailing\\";
    const std::vector<std::string> arguments =
        platform::SplitCommandLine(BuildConversionCommand(job, WholeJobPiece(job), kEngine, "/tmp/x y/"));
    ASSERT_GE(arguments.size(), 2u);
    EXPECT_EQ(arguments[1], job.sourcePath);
    const auto o = std::find(arguments.begin(), arguments.end(), "-o");
    ASSERT_NE(o, arguments.end());
    // The extension is added after the trailing backslash, and the path still stays one argument.
    EXPECT_EQ(*(o + 1), "/out/trailing\\.mp4");
    // The only -o is the builder's own.
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-o"), 1);
    // The folder with a space stays one argument and is the last one.
    EXPECT_EQ(arguments.back(), "/tmp/x y/");
}

TEST(CommandBuilderTest, SettingTextsCannotSplitTheirArgument) {
    Job job = BaseJob();
    job.audioVolume = "+5 -o \"/etc/x\"";
    job.videoBitrate = "1200 -o y";
    job.audioSample = "44100\t-ss 9";
    const std::string command = BuildConversionCommand(job, WholeJobPiece(job), kEngine, "/f/");
    // Whitespace and quotes are removed from setting texts: "+5 -o \"/etc/x\"" becomes
    // volume=+5-o/etc/xdb:sc, and the tab in the sample rate is removed too.
    EXPECT_NE(command.find(" -af volume=+5-o/etc/xdb:sc -srate 44100-ss9 "), std::string::npos) << command;
    EXPECT_NE(command.find("vbitrate=1200-oy:"), std::string::npos) << command;
    const std::vector<std::string> arguments = platform::SplitCommandLine(command);
    // No -o comes from the settings, so only the builder's own one is left.
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), "-o"), 1);
}

TEST(CommandBuilderTest, AudioFilterChainForEveryChannelAndVolume) {
    const struct {
        const char* channel;
        const char* volume;
        const char* sample;
        const char* chain;
    } cases[] = {
        {"default", "default", "44100", "  -srate 44100 "},
        {"default", "default", "22050", "  -srate 22050 "},
        {"left stereo", "default", "44100", " -af channels=2:2:0:0:0:1 -srate 44100 "},
        {"right stereo", "default", "44100", " -af channels=2:2:1:0:1:1 -srate 44100 "},
        {"left mono", "default", "44100", " -af channels=1:1:0:0 -srate 44100 "},
        {"Left Mono", "default", "44100", " -af channels=1:1:0:0 -srate 44100 "},
        {"right mono", "default", "44100", " -af channels=1:1:1:0 -srate 44100 "},
        {"mixed mono", "default", "44100", " -af pan=1:0.5:0.5 -srate 44100 "},
        // An unknown channel adds no filter, and -af is left out without one.
        {"surround", "default", "44100", "  -srate 44100 "},
        {"default", "normalize", "44100", " -af volnorm -srate 44100 "},
        {"default", "Normalize", "44100", " -af volume=Normalizedb:sc -srate 44100 "},
        {"default", "-10", "44100", " -af volume=-10db:sc -srate 44100 "},
        {"default", "+5", "48000", " -af volume=+5db:sc -srate 48000 "},
        {"right stereo", "+10", "44100", " -af channels=2:2:1:0:1:1,volume=+10db:sc -srate 44100 "},
        {"mixed mono", "normalize", "8000", " -af pan=1:0.5:0.5,volnorm -srate 8000 "},
        {"surround", "-20", "44100", " -af volume=-20db:sc -srate 44100 "},
    };
    // Each row is tried on a fresh BaseJob, and the channel and volume are printed on failure.
    for (const auto& c : cases) {
        Job job = BaseJob();
        job.audioChannel = c.channel;
        job.audioVolume = c.volume;
        job.audioSample = c.sample;
        EXPECT_EQ(AudioFilterChain(job), c.chain) << c.channel << " / " << c.volume;
    }
}

TEST(CommandBuilderTest, ScaleFilterFitsHeightOnlyForNarrowerSources) {
    const struct {
        const char* size;
        int width;
        int height;
        const char* filter;
    } cases[] = {
        {"320x240", 640, 480, " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 "},
        {"320x240", 1280, 720, " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 "},
        {"320x240", 720, 576, " -vf scale=-2:240,harddup,expand=320:240:-1:-1:1 "},
        {"320x240", 480, 640, " -vf scale=-2:240,harddup,expand=320:240:-1:-1:1 "},
        {"640x480", 720, 576, " -vf scale=-2:480,harddup,expand=640:480:-1:-1:1 "},
        {"640x360", 640, 480, " -vf scale=-2:360,harddup,expand=640:360:-1:-1:1 "},
        {"320x240", 640, 0, " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 "},
        {"320x240", 0, 0, " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 "},
        {"720*576", 720, 576, " -vf scale=-2:240,harddup,expand=320:240:-1:-1:1 "},
        {"640x", 640, 480, " -vf scale=320:-2,harddup,expand=320:240:-1:-1:1 "},
    };
    for (const auto& c : cases) {
        Job job = BaseJob();
        job.videoSize = c.size;
        job.videoWidth = c.width;
        job.videoHeight = c.height;
        EXPECT_NE(FormatClause(job).find(c.filter), std::string::npos)
            << c.size << " on " << c.width << "x" << c.height << ": " << FormatClause(job);
    }
}

TEST(CommandBuilderTest, VideoSizeTexts) {
    const struct {
        const char* text;
        int width;
        int height;
    } cases[] = {
        {"640x480", 640, 480},   {"640X480", 640, 480},     {"640:480", 640, 480},
        {" 640 x 480 ", 640, 480}, {"  640 : 480", 640, 480}, {"1280x720p", 1280, 720},
        {"720*576", 320, 240},   {"640x", 320, 240},        {"x480", 320, 240},
        {"abc", 320, 240},       {"", 320, 240},            {"-640x480", 320, 240},
        {"+352x+288", 352, 288}, {"16:9x2", 16, 2},
    };
    for (const auto& c : cases) {
        const VideoSize size = ParseVideoSize(c.text);
        EXPECT_EQ(size.width, c.width) << '"' << c.text << '"';
        EXPECT_EQ(size.height, c.height) << '"' << c.text << '"';
    }
}

TEST(CommandBuilderTest, SplitKinds) {
    Job job = BaseJob();
    // BaseJob's split setting does not make a split job, and neither does "NOT SPLIT".
    EXPECT_FALSE(IsSplitJob(job));
    job.split = "NOT SPLIT";
    EXPECT_FALSE(IsSplitJob(job));
    job.split = "700 MB";
    EXPECT_TRUE(IsSplitJob(job));
    // An MP3 output is never split, whatever its case.
    job.outputFormat = "Mp3";
    EXPECT_FALSE(IsSplitJob(job));
    // Time values pass unchanged, while sizes are trimmed, lose their inner space and are
    // lower-cased: " 650 MB " becomes "650mb".
    EXPECT_EQ(SplitValue("00:10:00"), "00:10:00");
    EXPECT_EQ(SplitValue(" 650 MB "), "650mb");
    EXPECT_EQ(SplitValue("4.7 GB"), "4.7gb");
}

}  // namespace
