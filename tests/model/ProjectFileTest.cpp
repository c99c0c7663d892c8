/*
 * Checks how a job list is stored in a project file and read back. Saving, the byte layout
 * SerializeProject produces, and opening are each tested. The fixture answers the host's save and
 * open dialogs with a path in a temporary folder and records the list's change events through an
 * observer. Opening replaces the list with the jobs that pass its checks. Jobs are left out when
 * their source is not an existing regular file or their output is not writable inside its folder.
 * A damaged file keeps the jobs read before the damage. Random byte damage must never make a read
 * hang or keep an unwritable output.
 */
#include <gtest/gtest.h>

#include "FakeCommandHost.h"
#include "TempFolder.h"
#include "FileText.h"
#include "model/ModelTexts.h"
#include "model/OutputNames.h"
#include "model/Presets.h"
#include "model/ProjectFile.h"

#include <sys/stat.h>

#include <random>
#include <sstream>

using namespace model;
using model_testing::FakeCommandHost;

namespace {

using testing_support::ReadText;
using testing_support::WriteText;

// Returns the value's in-memory bytes, sizeof value of them, so the expected layouts follow the
// byte order and type widths of the machine running the tests.
template <typename T>
std::string Raw(T value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// A one-byte length followed by the text. This matches the short length form only for texts under
// 255 bytes, which every string these tests encode is.
std::string Str(const std::string& text) { return static_cast<char>(text.size()) + text; }

class ProjectFileTest : public ::testing::Test {
protected:
    // The observer is set before any test step, so every Append, Clear and Open event is recorded;
    // SaveAndReopenRestoresEveryField expects "clear", "+0", "+1".
    ProjectFileTest() { jobs.SetObserver(&observer); }

    // A Job whose every field differs from the others and from the defaults.
    Job MakeJob(int n, const std::string& source) {
        // The suffix k makes each string field of job n differ from the same field of other jobs.
        const std::string k = std::to_string(n);
        Job job;
        job.videoDisabled = "no" + k;
        job.videoBitrate = "1200" + k;
        job.videoFrameRate = "29.97" + k;
        job.videoSize = "640x480" + k;
        job.videoCodec = "h264" + k;
        job.audioDisabled = "yes" + k;
        job.audioVolume = "+5" + k;
        job.audioChannel = "left mono" + k;
        job.audioBitrate = "96" + k;
        job.audioSample = "22050" + k;
        job.audioCodec = "aac" + k;
        job.quantizerMin = "3" + k;
        job.quantizerMax = "29" + k;
        // A clip's output is written under its stored name, so the output checks apply to
        // outputPath exactly as set below.
        job.clipVideo = 1;
        job.clipEnd = 80.25 + n;
        job.clipStart = 12.5 + n;
        job.startTime = "00:00:12.50";
        job.endTime = "00:01:20.25";
        // "mp4" is one of the output formats that opening accepts, so jobs from MakeJob are kept
        // unless a test changes them.
        job.outputFormat = "mp4";
        job.split = "650 MB";
        job.sourcePath = source;
        // The space in the name shows that an ordinary output path under "/out" survives saving
        // and reopening unchanged.
        job.outputPath = "/out/clip " + k + ".mp4";
        job.duration = 100.125 + n;
        job.reserved = 7 + n;
        job.videoWidth = 720 + n;
        job.videoHeight = 576 + n;
        job.isDvd = 2;
        job.dvdAudioChannel = 3;
        job.dvdAudioId = 128 + n;
        job.dvdSubtitleId = -1;
        job.dvdChapterTo = 9 + n;
        job.dvdChapterFrom = 4 + n;
        job.dvdTitle = 2 + n;
        // The custom profile is stored as 4 in the file, which is why the expected record in
        // RecordHoldsTheFieldsInFileOrder writes an int32 of 4 there.
        job.profileIndex = kCustomProfileIndex;
        return job;
    }

    // Creates a real file holding "media", since opening drops any job whose source is not an
    // existing regular file.
    std::string Source(const std::string& name) {
        const std::string path = (folder / name).string();
        WriteText(path, "media");
        return path;
    }

    void Append(const Job& job) { jobs.Append(std::make_unique<Job>(job)); }

    // Makes the given path the answer to the save-project dialog, then saves the fixture's list
    // through the host.
    void Save(const std::filesystem::path& file) {
        host.chosenFiles[FileDialogKind::SaveProject] = {file.string()};
        SaveProject(jobs, host);
    }

    // Makes the given path the answer to the open-project dialog. The returned ProjectOpening
    // tells whether the file was opened and how many records were stored, kept or left out, and
    // whether the file was damaged.
    ProjectOpening Open(const std::filesystem::path& file) {
        host.chosenFiles[FileDialogKind::OpenProject] = {file.string()};
        return OpenProject(jobs, host);
    }

    testing_support::TempFolder folder;
    JobList jobs;
    model_testing::RecordingObserver observer;
    FakeCommandHost host;
};

// A zero count is a whole valid file. The job appended before Open is gone afterwards, which shows
// that opening replaces the list even when the file holds no jobs.
TEST_F(ProjectFileTest, EmptyListIsFourZeroBytes) {
    Save(folder / "empty.vpt");
    EXPECT_EQ(ReadText(folder / "empty.vpt"), std::string(4, '\0'));
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kProjectSaved});
    Append(MakeJob(1, Source("a.avi")));
    const ProjectOpening opening = Open(folder / "empty.vpt");
    EXPECT_TRUE(opening.opened);
    EXPECT_FALSE(opening.damaged);
    EXPECT_EQ(opening.stored, 0u);
    EXPECT_TRUE(jobs.Empty());
}

TEST_F(ProjectFileTest, RecordHoldsTheFieldsInFileOrder) {
    const Job job = MakeJob(0, "/in/a.avi");
    Append(job);
    // A uint32 record count of 1 comes first. Then come the text fields as length-prefixed strings
    // and the numeric fields as raw bytes, in file order. The stored profile index follows
    // dvdTitle, and the two quantizer strings close the record.
    const std::string expected =
        Raw<std::uint32_t>(1) + Str(job.videoDisabled) + Str(job.videoBitrate) + Str(job.videoFrameRate) +
        Str(job.videoSize) + Str(job.videoCodec) + Str(job.audioDisabled) + Str(job.audioVolume) +
        Str(job.audioChannel) + Str(job.audioBitrate) + Str(job.audioSample) + Str(job.audioCodec) +
        Raw(job.clipVideo) + Raw(job.clipEnd) + Raw(job.clipStart) + Str(job.startTime) + Str(job.endTime) +
        Str(job.outputFormat) + Str(job.split) + Str(job.sourcePath) + Str(job.outputPath) +
        Raw(job.duration) + Raw(job.reserved) + Raw(job.videoWidth) + Raw(job.videoHeight) + Raw(job.isDvd) +
        Raw(job.dvdAudioChannel) + Raw(job.dvdAudioId) + Raw(job.dvdSubtitleId) + Raw(job.dvdChapterTo) +
        Raw(job.dvdChapterFrom) + Raw(job.dvdTitle) + Raw<std::int32_t>(4) + Str(job.quantizerMin) +
        Str(job.quantizerMax);
    EXPECT_EQ(SerializeProject(jobs), expected);
}

// Files keep the customized profile as 4, the index it had before the phone
// profiles came between it and the first four; those are stored as 5 and 6.
TEST_F(ProjectFileTest, ProfileIndexesKeepTheirStoredMeaning) {
    // Each pair is an in-memory profile index and the value stored for it: the first three and the
    // mp3 preset keep 0 to 3, entries 4 and 5 become 5 and 6, and the custom profile becomes 4.
    const std::pair<std::int32_t, std::int32_t> entries[] = {
        {0, 0}, {1, 1}, {2, 2}, {kMp3PresetIndex, 3}, {4, 5}, {5, 6}, {kCustomProfileIndex, 4},
    };
    const std::string source = Source("a.avi");
    for (const auto& [entry, stored] : entries) {
        Job job = MakeJob(0, source);
        job.profileIndex = entry;
        JobList one;
        one.Append(std::make_unique<Job>(job));
        const std::string bytes = SerializeProject(one);
        const std::string quantizers = Str(job.quantizerMin) + Str(job.quantizerMax);
        // The stored index is the four bytes just before the two quantizer strings at the end of
        // the single record.
        EXPECT_EQ(bytes.substr(bytes.size() - quantizers.size() - 4, 4), Raw(stored)) << entry;

        const std::filesystem::path file = folder / ("entry" + std::to_string(entry) + ".vpt");
        WriteText(file, bytes);
        // Reading the same bytes back must map the stored value to the in-memory index again, for
        // example a stored 4 back to kCustomProfileIndex.
        ASSERT_EQ(Open(file).kept, 1) << entry;
        EXPECT_EQ(jobs.At(0).profileIndex, entry) << entry;
    }
}

TEST_F(ProjectFileTest, SaveAndReopenRestoresEveryField) {
    const std::vector<Job> saved = {MakeJob(1, Source("one.avi")), MakeJob(2, Source("two words.mpg"))};
    for (const Job& job : saved) Append(job);
    Save(folder / "list.vpt");
    // The events and messages from saving are cleared, so the checks below see only what Open
    // produced; a clean open posts no message at all.
    observer.events.clear();
    host.messages.clear();

    const ProjectOpening opening = Open(folder / "list.vpt");

    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(opening.kept, 2);
    EXPECT_EQ(opening.leftOut, 0);
    EXPECT_EQ(opening.Lost(), 0u);
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.At(0), saved[0]);
    EXPECT_EQ(jobs.At(1), saved[1]);
    // Open clears the list once and then adds each kept job in file order.
    EXPECT_EQ(observer.events, (std::vector<std::string>{"clear", "+0", "+1"}));
}

TEST_F(ProjectFileTest, JobsOfMissingSourcesAndDvdTitlesAreDropped) {
    Append(MakeJob(1, Source("first.avi")));
    Append(MakeJob(2, Source("second.avi")));
    // This source is not a path on disk, so like the deleted second.avi its job is dropped. stored
    // still counts all four records.
    Append(MakeJob(3, "DVD_DRIVE_E"));
    Append(MakeJob(4, Source("third.avi")));
    Save(folder / "list.vpt");
    std::filesystem::remove(folder / "second.avi");

    const ProjectOpening opening = Open(folder / "list.vpt");

    EXPECT_EQ(opening.stored, 4u);
    EXPECT_EQ(opening.kept, 2);
    EXPECT_EQ(opening.leftOut, 2);
    EXPECT_FALSE(opening.damaged);
    ASSERT_EQ(jobs.Count(), 2);
    EXPECT_EQ(jobs.At(0).sourcePath, (folder / "first.avi").string());
    EXPECT_EQ(jobs.At(1).sourcePath, (folder / "third.avi").string());
}

TEST_F(ProjectFileTest, JobsWithAnUnusableOutputAreDropped) {
    // Only "mp4" and "MP3" formats with a non-empty path are kept. A format holding "..", an empty
    // format, and "avi" are each left out, as is an empty output path.
    const struct {
        const char* outputFormat;
        const char* outputPath;
        bool kept;
    } cases[] = {
        {"mp4", "/out/a.mp4", true},
        {"MP3", "/out/a.mp3", true},
        {"mp4/../../elsewhere", "/out/a.mp4", false},
        {"", "/out/a.mp4", false},
        {"avi", "/out/a.avi", false},
        {"mp4", "", false},
    };
    // Each round saves a one-job list and reopens it. leftOut counts that job when it is dropped,
    // so kept and leftOut always sum to one here.
    for (const auto& c : cases) {
        jobs.Clear();
        Job job = MakeJob(1, Source("a.avi"));
        job.outputFormat = c.outputFormat;
        job.outputPath = c.outputPath;
        Append(job);
        Save(folder / "list.vpt");
        const ProjectOpening opening = Open(folder / "list.vpt");
        EXPECT_EQ(jobs.Count(), c.kept ? 1 : 0) << c.outputFormat << " " << c.outputPath;
        EXPECT_EQ(opening.leftOut, c.kept ? 0 : 1) << c.outputFormat << " " << c.outputPath;
    }
}

TEST_F(ProjectFileTest, EveryEntrysOutputIsCheckedClipOrNot) {
    // A whole-source job (clipVideo 0) has its extension replaced by .mp4 before the check, while
    // a clip is checked under its stored name. A NUL byte anywhere in the path, or a whole ".."
    // step, makes the job dropped either way.
    const std::string nul(1, '\0');
    const struct {
        std::int32_t clipVideo;
        std::string outputPath;
        bool kept;
    } cases[] = {
        {1, "/out/x.mp4", true},
        {1, "/out/x.MP3", true},
        {0, "/out/x.avi", true},                 // written as x.mp4
        {1, "/home/me/.bashrc", false},          // a clip is written as stored
        {1, "/out/noextension", false},
        {1, "/out/../../home/me/x.mp4", false},
        {0, "/out/../x.avi", false},
        {1, "..", false},
        {1, "/home/me/.bashrc" + nul + ".mp4", false},
        {0, "/out/x.mp4" + nul + "junk", false},  // the NUL would go with the extension
        {0, nul + "/out/x.avi", false},
        {1, "/out/..x.mp4", true},               // only a whole ".." step leads out
    };
    for (const auto& c : cases) {
        jobs.Clear();
        Job job = MakeJob(1, Source("a.avi"));
        job.clipVideo = c.clipVideo;
        job.outputPath = c.outputPath;
        Append(job);
        Save(folder / "list.vpt");
        const ProjectOpening opening = Open(folder / "list.vpt");
        EXPECT_EQ(jobs.Count(), c.kept ? 1 : 0) << c.clipVideo << " " << c.outputPath;
        EXPECT_EQ(opening.leftOut, c.kept ? 0 : 1) << c.clipVideo << " " << c.outputPath;
    }
}

TEST_F(ProjectFileTest, ASourcePathWithANulByteIsLeftOut) {
    // Cut at the NUL it would name an existing file.
    const std::string source = Source("a.avi");
    // The path up to the NUL names the real file a.avi.
    Job job = MakeJob(1, source + std::string(1, '\0') + "elsewhere");
    Append(job);
    Save(folder / "list.vpt");
    const ProjectOpening opening = Open(folder / "list.vpt");
    EXPECT_EQ(opening.leftOut, 1);
    EXPECT_TRUE(jobs.Empty());
}

TEST_F(ProjectFileTest, AnOutputWithANulByteAfterASourcesNameIsLeftOutAtOnce) {
    // Cut at the NUL this output names its own source, so every name made
    // from it by adding "_1" was taken too: the load never ended.
    const std::string source = Source("clip.mp4");
    Job job = MakeJob(1, source);
    // Up to the NUL this output is the source's own path.
    job.outputPath = source + std::string(1, '\0') + ".mp4";
    Append(job);
    Save(folder / "list.vpt");
    const ProjectOpening opening = Open(folder / "list.vpt");
    EXPECT_EQ(opening.leftOut, 1);
    EXPECT_TRUE(jobs.Empty());
}

TEST_F(ProjectFileTest, SourcesThatAreNotRegularFilesAreLeftOut) {
    const std::filesystem::path fifo = folder / "pipe.avi";
    // mkfifo makes a named pipe: it exists on disk but is not a regular file, like the directory
    // made next.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.avi");
    Append(MakeJob(1, fifo.string()));
    Append(MakeJob(2, (folder / "folder.avi").string()));
    Append(MakeJob(3, Source("file.avi")));
    Save(folder / "list.vpt");
    const ProjectOpening opening = Open(folder / "list.vpt");
    EXPECT_EQ(opening.leftOut, 2);
    ASSERT_EQ(jobs.Count(), 1);
    EXPECT_EQ(jobs.At(0).sourcePath, (folder / "file.avi").string());
}

// Random damage to a project whose paths hold NUL bytes and ".." steps: every
// read ends, and nothing it keeps may write outside its folder.
TEST_F(ProjectFileTest, MutatedProjectsWithNulAndParentStepsAlwaysFinish) {
    const std::string source = Source("clip.mp4");
    const std::string nul(1, '\0');
    // The five outputs, in order: a NUL after the source's name, a parent step out of the folder,
    // the source itself, a NUL before a ".." step, and one plain valid name.
    const std::string outputs[] = {source + nul + ".mp4", folder.Slash() + "../x.mp4", source,
                                   folder.Slash() + "a" + nul + "/../b.mp3", folder.Slash() + "ok.mp4"};
    for (int n = 0; n < 5; ++n) {
        Job job = MakeJob(n, source);
        // clipVideo alternates, so both the stored-name rule and the replaced-extension rule are
        // exercised.
        job.clipVideo = n % 2;
        job.outputPath = outputs[n];
        Append(job);
    }
    const std::string good = SerializeProject(jobs);
    // A fixed seed makes all 3000 rounds repeat identically on every run.
    std::mt19937 random(17);
    const char planted[] = {'\0', '.', '/', '\xFF', 'x'};
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        // Each round makes 1 to 8 changes. A third of them insert "/.." at a random position; the
        // rest overwrite one byte with a NUL, a dot, a slash, 0xFF or "x".
        const int changes = 1 + static_cast<int>(random() % 8);
        for (int i = 0; i < changes; ++i) {
            const std::size_t at = random() % bytes.size();
            if (random() % 3 == 0) bytes.insert(at, "/..");
            else bytes[at] = planted[random() % std::size(planted)];
        }
        std::istringstream input(bytes);
        ByteReader reader(input, bytes.size());
        JobList read;
        // ReadProjectInto reads straight from the bytes, without a dialog or host. A read that
        // never ended would leave this loop stuck.
        ReadProjectInto(reader, read);
        for (int i = 0; i < read.Count(); ++i) {
            // Each kept job must be writable under the name it would actually be written to, and
            // its stored output must hold no NUL.
            ASSERT_TRUE(IsWritableOutputPath(WrittenOutputPath(read.At(i)))) << round;
            ASSERT_EQ(read.At(i).outputPath.find('\0'), std::string::npos) << round;
        }
    }
}

TEST_F(ProjectFileTest, AnOutputThatIsASourceGetsTheNextFreeName) {
    const std::string source = Source("clip.mp4");
    Job whole = MakeJob(1, source);
    whole.clipVideo = 0;
    // The whole-source job's output becomes folder/clip.mp4, which is the first job's own source,
    // so it is renamed clip_1.mp4.
    whole.outputPath = (folder / "clip.avi").string();   // written as clip.mp4: the source
    Job clip = MakeJob(2, Source("other.avi"));
    // This clip's output is the same source path. clip_1.mp4 is already taken by the first job, so
    // "_1" is added again, giving clip_1_1.mp4.
    clip.outputPath = source;                             // a clip is written as stored
    Job kept = MakeJob(3, Source("third.avi"));
    Append(whole);
    Append(clip);
    Append(kept);
    Save(folder / "list.vpt");
    Open(folder / "list.vpt");

    ASSERT_EQ(jobs.Count(), 3);
    EXPECT_EQ(jobs.At(0).outputPath, (folder / "clip_1.mp4").string());
    EXPECT_EQ(jobs.At(1).outputPath, (folder / "clip_1_1.mp4").string());
    EXPECT_EQ(jobs.At(2).outputPath, kept.outputPath);
}

TEST_F(ProjectFileTest, DamagedFileKeepsTheJobsReadBeforeTheDamage) {
    for (int n = 1; n <= 3; ++n) Append(MakeJob(n, Source("s" + std::to_string(n) + ".avi")));
    const std::string good = SerializeProject(jobs);
    // The three records are the same size, because s1 to s3 and every one-character suffix have
    // equal lengths and the numeric fields have fixed widths. So each record is a third of what
    // follows the 4-byte count.
    const std::size_t recordSize = (good.size() - 4) / 3;
    const struct {
        std::string bytes;
        int jobsKept;
        std::uint32_t jobsLost;
    } cases[] = {
        {good.substr(0, 4 + 2 * recordSize + 10), 2, 1},   // ends in the third record
        {good.substr(0, 4 + recordSize - 1), 0, 3},         // ends one byte early
        {good.substr(0, 2), 0, 0},                          // not even a count
        // The first string of the second record claims more than remains.
        {good.substr(0, 4 + recordSize) + std::string("\xFF\xFF\xFF\xF0\xFF\xFF\xFF", 7), 1, 2},
        // A count of four billion with three records.
        {std::string("\xFF\xFF\xFF\xFF", 4) + good.substr(4), 3, 0xFFFFFFFFu - 3},
    };
    for (const auto& c : cases) {
        WriteText(folder / "bad.vpt", c.bytes);
        host.messages.clear();
        const ProjectOpening opening = Open(folder / "bad.vpt");
        EXPECT_TRUE(opening.damaged) << c.bytes.size();
        EXPECT_EQ(opening.kept, c.jobsKept) << c.bytes.size();
        EXPECT_EQ(opening.Lost(), c.jobsLost) << c.bytes.size();
        EXPECT_EQ(jobs.Count(), c.jobsKept) << c.bytes.size();
        // Every damaged file posts exactly one kFailed message, whether or not any jobs were kept.
        EXPECT_EQ(host.messages, std::vector<std::string>{texts::kFailed}) << c.bytes.size();
    }
}

TEST_F(ProjectFileTest, UnopenableFilesFail) {
    Append(MakeJob(1, Source("a.avi")));
    // The folder does not exist, so the save cannot create the file and reports kFailed.
    Save(folder / "missing folder" / "x.vpt");
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kFailed});
    host.messages.clear();
    const ProjectOpening opening = Open(folder / "missing.vpt");
    // The dialog was answered, so opened is true, but the missing file counts as damaged. The job
    // appended at the start is gone, so the list was cleared before reading.
    EXPECT_TRUE(opening.opened);
    EXPECT_TRUE(opening.damaged);
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kFailed});
    EXPECT_TRUE(jobs.Empty());
}

TEST_F(ProjectFileTest, OpeningWhileConvertingOnlyRefuses) {
    Append(MakeJob(1, Source("a.avi")));
    Save(folder / "list.vpt");
    host.messages.clear();
    host.runState = model::RunState::Converting;
    // While converting, Open refuses before touching the list: opened is false, the one job stays,
    // and only kStopConverting is posted.
    EXPECT_FALSE(Open(folder / "list.vpt").opened);
    EXPECT_EQ(jobs.Count(), 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{texts::kStopConverting});
}

}  // namespace
