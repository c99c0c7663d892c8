/*
 * Checks how the preview command for the engine is assembled from a Job. BuildPreviewCommand joins
 * the engine path, the source, the play span, the picture fit and a fixed tail of playback
 * options, and the tests compare the result both as text and after SplitCommandLine.
 * PreviewAudioFilters, PictureFit and PreviewSourceClause are also tested on their own with tables
 * of cases, and the exact spacing of each expected string is part of what is checked.
 */
#include <gtest/gtest.h>

#include "engine/PreviewCommand.h"
#include "platform/CommandLine.h"

using namespace engine;
using model::Job;

namespace {

const std::string kEngine = "/opt/zelvane/kestrava";
const std::string kFolder = "/home/u/.cache/zelvane/";
constexpr PlayerWindowFacts kWindow{4194307, 186, 138};
// The fixed tail: -wid carries the first field of kWindow, and the cache folder is quoted.
const std::string kPlayback =
    " -framedrop  -autosync 0 -mc 0 -slave -wid 4194307 -colorkey 0x000102 -keepaspect -priority abovenormal "
    "-ao dsound -vo directx  -currentfolder \"/home/u/.cache/zelvane/\" ";

// A 4:3 file Job with the settings a new Job gets.
Job FileJob() {
    Job job;
    job.sourcePath = "/media/In Put/Clip.AVI";
    job.audioChannel = "default";
    job.audioVolume = "default";
    job.videoWidth = 640;
    job.videoHeight = 480;
    return job;
}

Job DvdJob(const std::string& sourcePath) {
    Job job = FileJob();
    job.isDvd = 1;
    job.sourcePath = sourcePath;
    job.dvdTitle = 2;
    job.dvdChapterFrom = 3;
    job.dvdChapterTo = 5;
    job.dvdAudioId = 128;
    job.dvdSubtitleId = -1;
    return job;
}

TEST(PreviewCommandTest, FileJobPlaysItsSpanFittedIntoTheWindow) {
    // The span {10, 70} gives -ss 10.000000 and -endpos 60.000000, so -endpos is a duration (70 −
    // 10), printed with six decimals; the source path holds a blank and is quoted.
    EXPECT_EQ(BuildPreviewCommand(FileJob(), kWindow, {10.0, 70.0}, kEngine, kFolder),
              kEngine + " \"/media/In Put/Clip.AVI\"  -ss 10.000000 -endpos 60.000000 " +
                  " -vf scale=-2:138,harddup,expand=186:138:-1:-1:1 " + kPlayback);
}

TEST(PreviewCommandTest, EngineReceivesEachPartAsItsOwnArgument) {
    Job job = FileJob();
    job.sourcePath = "/media/a \"quoted\" name.avi";
    // A source path with embedded quotes must come back as one unchanged argument; the span {1.5,
    // 2.0} gives -endpos 0.500000.
    const std::vector<std::string> args =
        platform::SplitCommandLine(BuildPreviewCommand(job, kWindow, {1.5, 2.0}, kEngine, kFolder));
    const std::vector<std::string> expected = {
        kEngine, job.sourcePath, "-ss", "1.500000", "-endpos", "0.500000", "-vf",
        "scale=-2:138,harddup,expand=186:138:-1:-1:1", "-framedrop", "-autosync", "0", "-mc", "0", "-slave",
        "-wid", "4194307", "-colorkey", "0x000102", "-keepaspect", "-priority", "abovenormal", "-ao", "dsound",
        "-vo", "directx", "-currentfolder", kFolder};
    EXPECT_EQ(args, expected);
}

struct AudioCase {
    std::string channel;
    std::string volume;
    std::string filters;
};

class PreviewAudioTest : public testing::TestWithParam<AudioCase> {};

TEST_P(PreviewAudioTest, ChannelAndVolumeFilters) {
    Job job = FileJob();
    job.audioChannel = GetParam().channel;
    job.audioVolume = GetParam().volume;
    EXPECT_EQ(PreviewAudioFilters(job), GetParam().filters);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, PreviewAudioTest,
    testing::Values(AudioCase{"left mono", "+5", " -af channels=1:1:0:0,volume=+5db:sc"},
                    AudioCase{"default", "normalize", "  -af  volnorm"},
                    AudioCase{"default", "default", ""},
                    AudioCase{"Default", "default", ""},
                    AudioCase{"Left Stereo", "default", " -af channels=2:2:0:0:0:1"},
                    AudioCase{"right stereo", "-5", " -af channels=2:2:1:0:1:1,volume=-5db:sc"},
                    AudioCase{"right mono", "normalize", " -af channels=1:1:1:0,volnorm"},
                    AudioCase{"mixed mono", "default", " -af pan=1:0.5:0.5"},
                    // A name outside the table leaves the option empty.
                    AudioCase{"surround", "default", " -af "},
                    AudioCase{"surround", "+3", " -af ,volume=+3db:sc"},
                    // The volume is compared as it is, not in lower case.
                    AudioCase{"default", "Normalize", "  -af  volume=Normalizedb:sc"},
                    // Blanks and quotes cannot reach the command line.
                    AudioCase{"default", "+5 -o \"x\"", "  -af  volume=+5-oxdb:sc"}));

struct FitCase {
    int sourceWidth;
    int sourceHeight;
    int windowWidth;
    int windowHeight;
    std::string fit;
};

class PictureFitTest : public testing::TestWithParam<FitCase> {};

TEST_P(PictureFitTest, SourceFittedIntoTheWindow) {
    Job job = FileJob();
    job.videoWidth = GetParam().sourceWidth;
    job.videoHeight = GetParam().sourceHeight;
    EXPECT_EQ(PictureFit(job, GetParam().windowWidth, GetParam().windowHeight), GetParam().fit);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, PictureFitTest,
    testing::Values(FitCase{640, 480, 186, 138, " -vf scale=-2:138,harddup,expand=186:138:-1:-1:1 "},
                    FitCase{1280, 720, 186, 138, " -vf scale=186:-2,harddup,expand=186:138:-1:-1:1 "},
                    // Exactly the window's aspect: fitted by width.
                    FitCase{372, 276, 186, 138, " -vf scale=186:-2,harddup,expand=186:138:-1:-1:1 "},
                    FitCase{640, 480, 186, 0, " -vf scale=186:-2,harddup,expand=186:0:-1:-1:1 "},
                    FitCase{0, 0, 186, 138, " -vf scale=186:-2,harddup,expand=186:138:-1:-1:1 "}));

TEST(PreviewCommandTest, DvdTitleWithChaptersAndAudioButNoSubtitle) {
    EXPECT_EQ(PreviewSourceClause(DvdJob("DVD_DRIVE_E")), " -dvd-device  E:\\ dvd://2 -chapter 3-5  -aid 128 ");
}

TEST(PreviewCommandTest, DvdSubtitleAndNoAudio) {
    Job job = DvdJob("DVD_DRIVE_F");
    job.dvdAudioId = -1;
    job.dvdSubtitleId = 0;
    // A negative audio id leaves out -aid, while a subtitle id of 0 is still passed.
    EXPECT_EQ(PreviewSourceClause(job), " -dvd-device  F:\\ dvd://2 -chapter 3-5  -sid 0 ");
}

TEST(PreviewCommandTest, DvdDriveRootReachesTheEngineAsOneArgument) {
    const std::vector<std::string> args =
        platform::SplitCommandLine(kEngine + PreviewSourceClause(DvdJob("DVD_DRIVE_E")));
    EXPECT_EQ(args, (std::vector<std::string>{kEngine, "-dvd-device", "E:\\", "dvd://2", "-chapter", "3-5",
                                              "-aid", "128"}));
}

TEST(PreviewCommandTest, DamagedDvdNameStaysOneArgument) {
    // The three damaged names end in a quote, are empty, or end in a blank; each must still give
    // eight arguments, with the device being the name's last character (or nothing) followed by
    // :\.
    for (const std::string name : {"DVD_DRIVE_\"", "", "DVD_DRIVE_ "}) {
        const std::vector<std::string> args =
            platform::SplitCommandLine(kEngine + PreviewSourceClause(DvdJob(name)));
        ASSERT_EQ(args.size(), 8u) << name;
        EXPECT_EQ(args[2], (name.empty() ? std::string() : name.substr(name.size() - 1)) + ":\\") << name;
        EXPECT_EQ(args[3], "dvd://2") << name;
    }
}

TEST(PreviewCommandTest, VideoCdAndUnknownKinds) {
    Job job = FileJob();
    job.isDvd = 2;
    // Kind 2 gives a video CD clause with a fixed device, and the unknown kind 7 gives an empty
    // clause.
    EXPECT_EQ(PreviewSourceClause(job), " vcd://2 -cdrom-device l:\\ ");
    job.isDvd = 7;
    EXPECT_EQ(PreviewSourceClause(job), "");
}

}  // namespace
