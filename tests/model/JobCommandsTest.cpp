/*
 * Tests the list commands (adding files, adding a DVD title, removing selected rows, clearing) and
 * the making of output names. They run against a fake host, a fake identifier and an observer that
 * records list events as text. The fixture attaches the observer once. Each Add call puts paths
 * into the fake source-file dialog and runs AddFiles with panel rows that start from
 * InitialProfileRows. Tests compare the resulting Jobs, the host's messages and dialogs, and the
 * sequence of observer events. Two tests use a temporary folder with a real file and a directory
 * symlink to check that an output name does not fall on an existing source file.
 */
#include <gtest/gtest.h>

#include "FakeCommandHost.h"
#include "FileText.h"
#include "TempFolder.h"
#include "model/JobCommands.h"
#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "model/Presets.h"

using namespace model;
using model_testing::FakeCommandHost;
using model_testing::FakeIdentifier;
using model_testing::RecordingObserver;

namespace {

class JobCommandsTest : public ::testing::Test {
protected:
    // The observer is attached before any Job exists, so every insertion is recorded, including
    // those made while a test sets up. Tests clear events after setup to look only at the step
    // under test.
    JobCommandsTest() { jobs.SetObserver(&observer); }

    // AddFiles reads the paths from the SourceFiles dialog answer, so setting that answer is how a
    // test chooses files. The returned AddedFiles carries the refused flag, the count added and
    // the paths left unidentified.
    AddedFiles Add(std::vector<std::string> paths) {
        host.chosenFiles[FileDialogKind::SourceFiles] = std::move(paths);
        return AddFiles(jobs, host, identifier, rows);
    }

    // FakeIdentifier only knows paths registered here; any other path comes back unidentified. The
    // defaults give a 61.5-second 640x480 clip.
    void Identify(const std::string& path, double duration = 61.5, int width = 640, int height = 480) {
        identifier.files[path] = MediaFacts{duration, width, height};
    }

    // The fixed chapters 2 to 5, audio id 129, subtitle position 0 and audio channel position 3
    // are what DvdTitleJobTakesTheDialogsChoices checks against dvdChapterFrom/To, dvdAudioId,
    // dvdSubtitleId and dvdAudioChannel.
    DvdSelection Dvd(const std::string& root, int title) {
        DvdSelection d;
        d.driveRoot = root;
        d.titleNumber = title;
        d.firstChapter = 2;
        d.lastChapter = 5;
        d.audioStreamId = 129;
        d.subtitlePosition = 0;
        d.audioChannelPosition = 3;
        return d;
    }

    JobList jobs;
    RecordingObserver observer;
    FakeCommandHost host;
    FakeIdentifier identifier;
    // A test may edit these rows before Add to act as a customized panel. They are only used when
    // the profile selection is kCustomProfileIndex.
    ProfileRows rows = InitialProfileRows();
};

TEST_F(JobCommandsTest, SameBaseNameGetsOneMoreSuffixPerTakenName) {
    for (const char* path : {"/in/a.avi", "/in/a.mpg", "/other/a.wmv"}) Identify(path);
    Add({"/in/a.avi", "/in/a.mpg", "/other/a.wmv"});
    ASSERT_EQ(jobs.Count(), 3);
    EXPECT_EQ(jobs.At(0).outputPath, "/videos/out/a.mp4");
    EXPECT_EQ(jobs.At(1).outputPath, "/videos/out/a_1.mp4");
    EXPECT_EQ(jobs.At(2).outputPath, "/videos/out/a_1_1.mp4");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"+0", "+1", "+2"}));
}

TEST(OutputNamesTest, TheSuffixRepeatsUntilNoJobHasTheName) {
    JobList jobs;
    for (const char* name : {"/o/a_1.mp4", "/o/a.mp4"}) {
        auto job = std::make_unique<Job>();
        job->outputPath = name;
        jobs.Append(std::move(job));
    }
    // a_1 comes before a.mp4 in the list, yet it is still seen as taken.
    EXPECT_EQ(MakeOutputName("a", "/o/", "mp4", jobs, "/in/a.avi"), "/o/a_1_1.mp4");
    // A folder without a trailing slash still gets exactly one separator, and a name that is only
    // taken under another extension counts as free.
    EXPECT_EQ(MakeOutputName("b", "/o", "mp3", jobs, "/in/b.avi"), "/o/b.mp3");
    // Only the last extension is dropped, so ".final" and the space stay in the base name.
    EXPECT_EQ(SourceBaseName("/in/My Clip.final.avi"), "My Clip.final");
    EXPECT_EQ(SourceBaseName("/in/noextension"), "noextension");
    // A backslash is part of a Linux file name.
    EXPECT_EQ(SourceBaseName("/in/back\\slash.avi"), "back\\slash");
}

// The symlink "link" points at the folder itself, so folder/link/clip.mp4 is the same file as the
// source. All three spellings must give clip_1. The check therefore has to compare files on disk,
// not strings.
TEST(OutputNamesTest, AnOutputIsNeverASourceFile) {
    testing_support::TempFolder folder;
    const std::filesystem::path source = folder / "clip.mp4";
    testing_support::WriteText(source, "media");
    std::filesystem::create_directory_symlink(folder.Path(), folder / "link");
    JobList jobs;
    auto other = std::make_unique<Job>();
    other->sourcePath = (folder / "x.mp4").string();
    testing_support::WriteText(other->sourcePath, "media");
    jobs.Append(std::move(other));

    const std::string out = folder.Slash();
    // The same file by its own name and through another path.
    EXPECT_EQ(MakeOutputName("clip", out, "mp4", jobs, source.string()), out + "clip_1.mp4");
    EXPECT_EQ(MakeOutputName("clip", (folder / "link").string(), "mp4", jobs, source.string()),
              (folder / "link" / "clip_1.mp4").string());
    EXPECT_EQ(MakeOutputName("clip", out + "./", "mp4", jobs, source.string()), out + "./clip_1.mp4");
    // Another Job's source is taken too.
    EXPECT_EQ(MakeOutputName("x", out, "mp4", jobs, source.string()), out + "x_1.mp4");
    // clip.mp3 is not the source clip.mp4, so it needs no suffix.
    EXPECT_EQ(MakeOutputName("clip", out, "mp3", jobs, source.string()), out + "clip.mp3");
}

// A path already in the list, and a second copy in the same call, are dropped without counting as
// added, without going into unidentified, and without any message.
TEST_F(JobCommandsTest, SourceAlreadyInTheListIsSkippedSilently) {
    Identify("/in/a.avi");
    EXPECT_EQ(Add({"/in/a.avi"}).added, 1);
    const AddedFiles again = Add({"/in/a.avi", "/in/a.avi"});
    EXPECT_FALSE(again.refused);
    EXPECT_EQ(again.added, 0);
    EXPECT_TRUE(again.unidentified.empty());
    EXPECT_EQ(jobs.Count(), 1);
    EXPECT_TRUE(host.messages.empty());
}

// Unidentified paths are collected in the order given. AddFiles itself shows no message for them;
// they only come back in the result.
TEST_F(JobCommandsTest, UnidentifiedFilesAreLeftOutAndTheOthersAdded) {
    Identify("/in/b.avi");
    const AddedFiles added = Add({"/in/unknown.avi", "/in/b.avi", "/in/other.avi"});
    EXPECT_FALSE(added.refused);
    EXPECT_EQ(added.added, 1);
    EXPECT_EQ(added.unidentified, (std::vector<std::string>{"/in/unknown.avi", "/in/other.avi"}));
    ASSERT_EQ(jobs.Count(), 1);
    EXPECT_EQ(jobs.At(0).sourcePath, "/in/b.avi");
    EXPECT_TRUE(host.messages.empty());
}

// The whole Job is compared, so any field that ApplyNewJobSettings sets must be listed here. The
// end time 01:01:01.25 comes from 3661.25 = 3600 + 60 + 1.25 seconds. videoSize 640x480 comes from
// preset 1, while videoWidth and videoHeight keep the source's 720x576.
TEST_F(JobCommandsTest, NewFileJobCarriesIdentifiedFactsAndPresetSettings) {
    Identify("/in/clip.avi", 3661.25, 720, 576);
    host.profileSelection = 1;
    Add({"/in/clip.avi"});
    ASSERT_EQ(jobs.Count(), 1);
    Job expected;
    expected.videoDisabled = "no";
    expected.videoBitrate = "1200";
    expected.videoFrameRate = "default";
    expected.videoSize = "640x480";
    expected.videoCodec = "MPEG4";
    expected.audioDisabled = "no";
    expected.audioVolume = "default";
    expected.audioChannel = "default";
    expected.audioBitrate = "128";
    expected.audioSample = "44100";
    expected.audioCodec = "aac";
    expected.quantizerMin = "1";
    expected.quantizerMax = "31";
    expected.clipEnd = 3661.25;
    expected.startTime = "00:00:00.00";
    expected.endTime = "01:01:01.25";
    expected.outputFormat = "mp4";
    expected.split = "Not split";
    expected.sourcePath = "/in/clip.avi";
    expected.outputPath = "/videos/out/clip.mp4";
    expected.duration = 3661.25;
    expected.videoWidth = 720;
    expected.videoHeight = 576;
    expected.profileIndex = 1;
    EXPECT_EQ(jobs.At(0), expected);
}

TEST_F(JobCommandsTest, PresetsDecideFormatCodecSizeAndAudioCodec) {
    const struct {
        int index;
        const char* format;
        const char* videoCodec;
        const char* videoSize;
        const char* audioCodec;
    } cases[] = {
        {0, "mp4", "MPEG4", "320x240", "aac"},
        {1, "mp4", "MPEG4", "640x480", "aac"},
        {2, "mp4", "h264", "320x240", "aac"},
        {3, "mp3", "MPEG4", "320x240", "mp3"},
    };
    // Each pass appends one Job, so the last Job in the list is the one just added. The extension
    // of the output path follows the preset's format; for example, preset 3 gives p3.mp3.
    for (const auto& c : cases) {
        const std::string path = "/in/p" + std::to_string(c.index) + ".avi";
        Identify(path);
        host.profileSelection = c.index;
        Add({path});
        const Job& job = jobs.At(jobs.Count() - 1);
        EXPECT_EQ(job.outputFormat, c.format);
        EXPECT_EQ(job.outputPath, "/videos/out/p" + std::to_string(c.index) + "." + c.format);
        EXPECT_EQ(job.videoCodec, c.videoCodec);
        EXPECT_EQ(job.videoSize, c.videoSize);
        EXPECT_EQ(job.audioCodec, c.audioCodec);
        EXPECT_EQ(job.profileIndex, c.index);
    }
}

// With the custom profile the Job copies the edited panel rows, and the extension follows the
// row's mp3. The audio codec "AAC" is the unedited initial row value, not the presets' lowercase
// "aac".
TEST_F(JobCommandsTest, CustomizedProfileCopiesThePanelRows) {
    rows[kOutputFormatRow].value = "mp3";
    rows[kSplitRow].value = "650 MB";
    rows[kAudioVolumeRow].value = "+5";
    rows[kQuantizerMinRow].value = "20";
    Identify("/in/c.avi");
    host.profileSelection = kCustomProfileIndex;
    Add({"/in/c.avi"});
    ASSERT_EQ(jobs.Count(), 1);
    const Job& job = jobs.At(0);
    EXPECT_EQ(job.outputPath, "/videos/out/c.mp3");
    EXPECT_EQ(job.outputFormat, "mp3");
    EXPECT_EQ(job.split, "650 MB");
    EXPECT_EQ(job.audioVolume, "+5");
    EXPECT_EQ(job.audioCodec, "AAC");
    EXPECT_EQ(job.quantizerMin, "20");
    EXPECT_EQ(job.profileIndex, kCustomProfileIndex);
}

// Each refusal shows one message and returns before the source-file dialog opens. As a result
// dialogsShown stays empty and no Job is added.
TEST_F(JobCommandsTest, RefusalsComeBeforeAnyDialog) {
    host.profileSelection = -1;
    EXPECT_TRUE(Add({"/in/a.avi"}).refused);
    host.outputFolder = "";
    host.profileSelection = 0;
    EXPECT_TRUE(Add({"/in/a.avi"}).refused);
    EXPECT_EQ(host.messages, (std::vector<std::string>{texts::kSelectProfile, texts::kNoOutputFolder}));
    EXPECT_TRUE(host.dialogsShown.empty());
    EXPECT_TRUE(jobs.Empty());
}

// Each of the four commands adds one kStopConverting message and leaves the list and its observer
// untouched. The single recorded dialog is the Add made before converting started.
TEST_F(JobCommandsTest, WhileConvertingEveryListCommandOnlyRefuses) {
    Identify("/in/a.avi");
    Add({"/in/a.avi"});
    observer.events.clear();
    host.runState = model::RunState::Converting;
    host.selectedRow = 0;
    host.dvdSelection = Dvd("E:\\", 1);
    identifier.lastTitle = MediaFacts{100.0, 720, 576};

    EXPECT_TRUE(Add({"/in/b.avi"}).refused);
    AddDvdTitle(jobs, host, identifier, rows);
    RemoveSelectedJobs(jobs, host);
    EXPECT_FALSE(ClearJobs(jobs, host));

    EXPECT_EQ(host.messages, std::vector<std::string>(4, texts::kStopConverting));
    EXPECT_EQ(jobs.Count(), 1);
    EXPECT_TRUE(observer.events.empty());
    EXPECT_EQ(host.dialogsShown.size(), 1u);   // only the first, idle Add
}

// In Playing state, each command calls StopPreview once and then carries on as if idle, so the
// count reaches 2 after Add and Clear.
TEST_F(JobCommandsTest, WhilePlayingThePreviewStopsAndTheCommandGoesOn) {
    Identify("/in/a.avi");
    host.runState = model::RunState::Playing;
    Add({"/in/a.avi"});
    EXPECT_EQ(host.previewStops, 1);
    EXPECT_EQ(jobs.Count(), 1);
    EXPECT_TRUE(ClearJobs(jobs, host));
    EXPECT_EQ(host.previewStops, 2);
    EXPECT_TRUE(jobs.Empty());
}

// The source name takes the drive letter in upper case, even though the root is given as "e:\\".
// The DVD times have no hundredths: 3725.5 s gives 01:02:05 (3600 + 120 + 5, with the .5 dropped),
// unlike the file Jobs' two-decimal times.
TEST_F(JobCommandsTest, DvdTitleJobTakesTheDialogsChoices) {
    host.dvdSelection = Dvd("e:\\", 2);
    identifier.lastTitle = MediaFacts{3725.5, 720, 576};
    host.profileSelection = 2;
    AddDvdTitle(jobs, host, identifier, rows);
    ASSERT_EQ(jobs.Count(), 1);
    const Job& job = jobs.At(0);
    EXPECT_EQ(job.sourcePath, "DVD_DRIVE_E");
    EXPECT_EQ(job.outputPath, "/videos/out/DVD_DRIVE_E.mp4");
    EXPECT_EQ(job.isDvd, 1);
    EXPECT_EQ(job.dvdTitle, 2);
    EXPECT_EQ(job.dvdChapterFrom, 2);
    EXPECT_EQ(job.dvdChapterTo, 5);
    EXPECT_EQ(job.dvdAudioId, 129);
    EXPECT_EQ(job.dvdSubtitleId, 0);
    EXPECT_EQ(job.dvdAudioChannel, 3);
    EXPECT_EQ(job.startTime, "00:00:00");
    EXPECT_EQ(job.endTime, "01:02:05");
    EXPECT_EQ(job.duration, 3725.5);
    EXPECT_EQ(job.clipEnd, 3725.5);
    EXPECT_EQ(job.videoCodec, "h264");
    EXPECT_EQ(job.profileIndex, 2);
}

// The list is built as E title 3, a.avi, F title 3. Adding E title 3 again removes row 0 and
// appends the new Job at the end, which gives the events "-0" then "+2". The F Job stays, since
// "F:" and "E:\\" are different drives.
TEST_F(JobCommandsTest, DvdTitleReplacesTheEarlierJobOfTheSameTitle) {
    identifier.lastTitle = MediaFacts{100.0, 720, 576};
    host.dvdSelection = Dvd("E:\\", 3);
    AddDvdTitle(jobs, host, identifier, rows);
    Identify("/in/a.avi");
    Add({"/in/a.avi"});
    host.dvdSelection = Dvd("F:", 3);
    AddDvdTitle(jobs, host, identifier, rows);
    observer.events.clear();

    host.dvdSelection = Dvd("E:\\", 3);
    EXPECT_EQ(AddDvdTitle(jobs, host, identifier, rows), 0) << "the row of the replaced Job";

    ASSERT_EQ(jobs.Count(), 3);
    EXPECT_EQ(jobs.At(0).sourcePath, "/in/a.avi");
    EXPECT_EQ(jobs.At(1).sourcePath, "DVD_DRIVE_F");
    EXPECT_EQ(jobs.At(2).sourcePath, "DVD_DRIVE_E");
    EXPECT_EQ(jobs.At(2).dvdTitle, 3);
    // The replaced Job's name was free again, so no suffix.
    EXPECT_EQ(jobs.At(2).outputPath, "/videos/out/DVD_DRIVE_E.mp4");
    EXPECT_EQ(observer.events, (std::vector<std::string>{"-0", "+2"}));
}

// Several titles of one disc are Jobs side by side, each with an output of its own.
TEST_F(JobCommandsTest, OtherTitlesOfTheSameDiscStandSideBySide) {
    identifier.lastTitle = MediaFacts{100.0, 720, 576};
    for (const int title : {1, 2}) {
        host.dvdSelection = Dvd("E:\\", title);
        EXPECT_EQ(AddDvdTitle(jobs, host, identifier, rows), -1) << "nothing replaced";
    }
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.At(0).dvdTitle, 1);
    EXPECT_EQ(jobs.At(1).dvdTitle, 2);
    EXPECT_NE(jobs.At(0).outputPath, jobs.At(1).outputPath);
}

// A cancelled dialog, an empty drive root or a missing identifier record each return -1. None of
// them adds a Job, removes one or shows a message.
TEST_F(JobCommandsTest, DvdTitleWithoutUsableResultAddsNothing) {
    identifier.lastTitle = MediaFacts{100.0, 720, 576};
    host.dvdSelection = Dvd("E:\\", 1);
    EXPECT_EQ(AddDvdTitle(jobs, host, identifier, rows), -1) << "nothing replaced";

    host.dvdSelection = std::nullopt;   // cancelled
    EXPECT_EQ(AddDvdTitle(jobs, host, identifier, rows), -1);
    host.dvdSelection = Dvd("", 1);     // no drive
    EXPECT_EQ(AddDvdTitle(jobs, host, identifier, rows), -1);
    host.dvdSelection = Dvd("E:\\", 2);
    identifier.lastTitle = std::nullopt;   // no record: the earlier Job stays
    EXPECT_EQ(AddDvdTitle(jobs, host, identifier, rows), -1);

    ASSERT_EQ(jobs.Count(), 1);
    EXPECT_EQ(jobs.At(0).dvdTitle, 1);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(JobCommandsTest, EverySelectedRowIsRemoved) {
    const std::vector<std::string> paths{"/in/a.avi", "/in/b.avi", "/in/c.avi", "/in/d.avi"};
    for (const std::string& path : paths) Identify(path);
    Add(paths);
    host.selectedRow = 0;
    host.selectedRows = {0, 2, 3};
    // When selectedRows is set, selectedRow is ignored. Rows come back and are removed from
    // highest to lowest, 3, 2, 0, so each removal leaves the lower indices still valid.
    EXPECT_EQ(RemoveSelectedJobs(jobs, host), (std::vector<int>{3, 2, 0}));
    ASSERT_EQ(jobs.Count(), 1);
    EXPECT_EQ(jobs.At(0).sourcePath, "/in/b.avi");
    EXPECT_TRUE(host.messages.empty());
}

// With no selection, the command only shows kSelectVideoFirst. With selectedRow 1, exactly row 1
// goes, reported as "-1". ClearJobs then returns true and reports one "clear".
TEST_F(JobCommandsTest, RemovingNeedsASelectedRow) {
    for (const char* path : {"/in/a.avi", "/in/b.avi", "/in/c.avi"}) Identify(path);
    Add({"/in/a.avi", "/in/b.avi", "/in/c.avi"});
    observer.events.clear();

    RemoveSelectedJobs(jobs, host);
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kSelectVideoFirst});

    host.selectedRow = 1;
    RemoveSelectedJobs(jobs, host);
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.At(0).sourcePath, "/in/a.avi");
    EXPECT_EQ(jobs.At(1).sourcePath, "/in/c.avi");
    EXPECT_EQ(observer.events, std::vector<std::string>{"-1"});

    EXPECT_TRUE(ClearJobs(jobs, host));
    EXPECT_TRUE(jobs.Empty());
    EXPECT_EQ(observer.events.back(), "clear");
}

}  // namespace
