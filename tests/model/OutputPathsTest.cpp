/*
 * Tests the functions that place Job outputs: RebuildOutputPaths moves every output into a new
 * folder, and OutputPathNamed renames within the current folder. GiveOutputPath and FreeOutputPath
 * choose names that no Job output or source uses. IsWritableOutputPath and OutputFileNameProblem
 * decide which paths and typed names are accepted. Jobs are built directly through JobWithOutput
 * rather than through the add commands, and a small observer records which rows are reported as
 * changed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/OutputNames.h"
#include "model/OutputPaths.h"

namespace {

using model::Job;
using model::JobList;

// Only the output path and format are set; the source stays empty unless a test fills it in.
std::unique_ptr<Job> JobWithOutput(std::string outputPath, std::string format = "mp4") {
    auto job = std::make_unique<Job>();
    job->outputPath = std::move(outputPath);
    job->outputFormat = std::move(format);
    return job;
}

// Records which rows the list reported as changed.
class ChangedRows : public model::JobListObserver {
public:
    std::vector<int> changed;
    void JobInserted(int) override {}
    void JobRemoved(int) override {}
    void JobsCleared() override {}
    void JobChanged(int index) override { changed.push_back(index); }
};

TEST(RebuildOutputPathsTest, MovesEveryOutputIntoTheFolderKeepingItsName) {
    JobList jobs;
    jobs.Append(JobWithOutput("/old/a.mp4"));
    jobs.Append(JobWithOutput("/old/deeper/b c.mp3", "mp3"));
    jobs.Append(JobWithOutput("/old/back\\slash.mp4"));
    ChangedRows observer;
    // The observer is attached after the appends, so it records only the rows that the rebuild
    // reports. It is detached at the end because it is declared after jobs and is therefore
    // destroyed first.
    jobs.SetObserver(&observer);

    model::RebuildOutputPaths(jobs, "/new/videos");

    EXPECT_EQ(jobs.At(0).outputPath, "/new/videos/a.mp4");
    EXPECT_EQ(jobs.At(1).outputPath, "/new/videos/b c.mp3");
    EXPECT_EQ(jobs.At(2).outputPath, "/new/videos/back\\slash.mp4") << "a backslash belongs to the name";
    EXPECT_EQ(observer.changed, (std::vector<int>{0, 1, 2}));
    jobs.SetObserver(nullptr);
}

TEST(RebuildOutputPathsTest, AnOutputNeverLandsOnASourceOrAnotherJobsOutput) {
    JobList jobs;
    auto first = JobWithOutput("/old/a.mp4");
    first->sourcePath = "/media/a.mp4";
    jobs.Append(std::move(first));
    jobs.Append(JobWithOutput("/elsewhere/a.mp4"));

    model::RebuildOutputPaths(jobs, "/media");

    // Jobs are placed in list order. The new output of an earlier Job counts as taken for the
    // later ones.
    EXPECT_EQ(jobs.At(0).outputPath, "/media/a_1.mp4") << "/media/a.mp4 is the Job's own source";
    // For the second Job, a.mp4 is the first Job's source and a_1.mp4 is its new output, so the
    // name grows to a_1_1.
    EXPECT_EQ(jobs.At(1).outputPath, "/media/a_1_1.mp4") << "the first Job's source and output are both taken";
}

TEST(RebuildOutputPathsTest, AFolderWithAndWithoutTrailingSeparatorGivesTheSamePaths) {
    for (const char* folder : {"/new/videos", "/new/videos/"}) {
        JobList jobs;
        jobs.Append(JobWithOutput("/old/a.mp4"));
        model::RebuildOutputPaths(jobs, folder);
        EXPECT_EQ(jobs.At(0).outputPath, "/new/videos/a.mp4") << folder;
    }
}

TEST(RebuildOutputPathsTest, TheRootFolderGetsNoDoubleSeparator) {
    JobList jobs;
    jobs.Append(JobWithOutput("/old/a.mp4"));
    model::RebuildOutputPaths(jobs, "/");
    EXPECT_EQ(jobs.At(0).outputPath, "/a.mp4");
}

struct NamedCase {
    const char* name;
    const char* format;
    const char* expected;
};

// The cases show that a name is kept as is only when it is longer than "." plus the format and
// ends in exactly that, with case mattering. That is why ".mp4" (four characters) still gets the
// extension added, while "a.mp4" (five) does not.
TEST(OutputPathNamedTest, TheFormatsExtensionIsAddedUnlessTheNameEndsInItExactly) {
    const NamedCase kCases[] = {
        {"holiday.mp4", "mp4", "/out/holiday.mp4"},        // used unchanged
        {"holiday.MP4", "mp4", "/out/holiday.MP4.mp4"},    // case matters
        {"holiday", "mp4", "/out/holiday.mp4"},
        {"holiday.avi", "mp4", "/out/holiday.avi.mp4"},
        {"song.mp4", "mp3", "/out/song.mp4.mp3"},
        {"song.mp3", "mp3", "/out/song.mp3"},
        {"a", "mp4", "/out/a.mp4"},                        // one to four characters: always
        {".mp4", "mp4", "/out/.mp4.mp4"},
        {"x.mp", "mp4", "/out/x.mp.mp4"},
        {"a.mp4", "mp4", "/out/a.mp4"},                    // five characters: the rule above
        {"holidaymp4", "mp4", "/out/holidaymp4.mp4"},      // the dot counts
    };
    for (const auto& [name, format, expected] : kCases) {
        const std::unique_ptr<Job> job = JobWithOutput("/out/clip.mp4", format);
        EXPECT_EQ(model::OutputPathNamed(*job, name), expected) << name << " as " << format;
    }
}

TEST(OutputPathNamedTest, KeepsTheFolderOfTheCurrentOutput) {
    const std::unique_ptr<Job> job = JobWithOutput("/home/me/Videos/old name.mp4");
    // The folder comes from the current output path, and spaces in the new name are kept.
    EXPECT_EQ(model::OutputPathNamed(*job, "new name"), "/home/me/Videos/new name.mp4");
}

}  // namespace

namespace {

TEST(GiveOutputPathTest, ANameWithANulByteIsRefusedAndTheJobKeepsItsOutput) {
    JobList jobs;
    auto job = JobWithOutput("/out/a.mp4");
    job->sourcePath = "/in/a.avi";
    jobs.Append(std::move(job));
    // Cut at the NUL the name is the Job's own source: every "_1" name was too.
    EXPECT_FALSE(model::GiveOutputPath(jobs, 0, std::string("/in/a.avi\0.mp4", 14)));
    EXPECT_EQ(jobs.At(0).outputPath, "/out/a.mp4");
    EXPECT_TRUE(model::GiveOutputPath(jobs, 0, "/out/b.mp4"));
    EXPECT_EQ(jobs.At(0).outputPath, "/out/b.mp4");
}

TEST(FreeOutputPathTest, APathWithANulByteHasNoFreeName) {
    JobList jobs;
    // Any path with a NUL gives nullopt, whether or not the part before the NUL is a taken name.
    EXPECT_EQ(model::FreeOutputPath(std::string("/in/a.avi\0.mp4", 14), jobs, "/in/a.avi"), std::nullopt);
    EXPECT_EQ(model::FreeOutputPath(std::string("/out/x\0.mp4", 11), jobs, "/in/a.avi"), std::nullopt);
    EXPECT_EQ(model::FreeOutputPath("/out/x.mp4", jobs, "/in/a.avi"), "/out/x.mp4");
}

// Only mp4 and mp3 are accepted, in any letter case, and only on the last component. A component
// that is exactly ".." is refused, while "..a" or "a..mp4" pass. An empty path, a NUL or a
// trailing dot is refused.
TEST(IsWritableOutputPathTest, OnlyAWrittenExtensionWithoutNulOrParentSteps) {
    const struct {
        std::string path;
        bool writable;
    } cases[] = {
        {"/out/a.mp4", true},     {"/out/a.MP3", true},         {"a.mp4", true},
        {"/out/a..mp4", true},    {"/out/..a/b.mp4", true},     {"/out/a.avi", false},
        {"/out/a", false},        {"/out/.mp4/a", false},       {"/out/../a.mp4", false},
        {"../a.mp4", false},      {"/out/a.mp4/..", false},     {std::string("/out/a\0.mp4", 10), false},
        {"/out/a.mp4.", false},   {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(model::IsWritableOutputPath(c.path), c.writable) << c.path;
}

}  // namespace

namespace {

struct TypedName {
    std::string name;
    bool taken;
};

class OutputFileNameTest : public ::testing::TestWithParam<TypedName> {};

TEST_P(OutputFileNameTest, OnlyAFileNameIsTaken) {
    const std::unique_ptr<model::Job> job = JobWithOutput("/out/clip.mp4");
    // OutputFileNameProblem returns nothing for an accepted name, so "taken" here means accepted.
    EXPECT_EQ(!model::OutputFileNameProblem(*job, GetParam().name).has_value(), GetParam().taken)
        << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, OutputFileNameTest,
    ::testing::Values(TypedName{"holiday", true}, TypedName{"a..b", true}, TypedName{"...", true},
                      TypedName{".hidden", true}, TypedName{std::string(251, 'n'), true},
                      TypedName{std::string(252, 'n'), false}, TypedName{std::string(251, 'n') + ".mp4", true},
                      TypedName{"", false}, TypedName{".", false}, TypedName{"..", false},
                      TypedName{"../../evil", false}, TypedName{"/etc/passwd", false},
                      TypedName{"dir/", false}, TypedName{std::string("a\0b", 3), false}));

}  // namespace
