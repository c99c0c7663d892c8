/*
 * Tests how a partly written output is set aside. IncompletePath puts "(incomplete)" or
 * "(incomplete N)" before the extension. KeepAsIncomplete renames the file to the first such name
 * that neither exists on disk nor is the output path of a job in the list, and returns that name.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FileText.h"
#include "TempFolder.h"
#include "engine/IncompleteOutput.h"

namespace fs = std::filesystem;
using testing_support::ReadText;
using testing_support::WriteText;

namespace {

TEST(IncompletePathTest, TheWordGoesBeforeTheExtension) {
    EXPECT_EQ(engine::IncompletePath("/out/wide_minute.mp4", 1), "/out/wide_minute (incomplete).mp4");
    // Only the last dot starts the extension; number 1 gets no digit, while 2 and up are written
    // out.
    EXPECT_EQ(engine::IncompletePath("/out/a.b.mp3", 2), "/out/a.b (incomplete 2).mp3");
    EXPECT_EQ(engine::IncompletePath("/out/noext", 1), "/out/noext (incomplete)");
}

class KeepAsIncompleteTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    model::JobList jobs;
    fs::path output = folder / "a.mp4";
};

TEST_F(KeepAsIncompleteTest, RenamesTheOutputAndKeepsItsContents) {
    WriteText(output, "half");
    EXPECT_EQ(engine::KeepAsIncomplete(output.string(), jobs), (folder / "a (incomplete).mp4").string());
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(ReadText(folder / "a (incomplete).mp4"), "half");
}

TEST_F(KeepAsIncompleteTest, NeverOverwritesAnEarlierIncompleteFile) {
    WriteText(folder / "a (incomplete).mp4", "first");
    WriteText(folder / "a (incomplete 2).mp4", "second");
    WriteText(output, "third");
    // Numbers 1 and 2 are taken on disk, so numbering goes on to 3 and the earlier files keep
    // their contents.
    EXPECT_EQ(engine::KeepAsIncomplete(output.string(), jobs), (folder / "a (incomplete 3).mp4").string());
    EXPECT_EQ(ReadText(folder / "a (incomplete).mp4"), "first");
    EXPECT_EQ(ReadText(folder / "a (incomplete 2).mp4"), "second");
    EXPECT_EQ(ReadText(folder / "a (incomplete 3).mp4"), "third");
}

TEST_F(KeepAsIncompleteTest, AvoidsTheNameAnotherJobWillWrite) {
    auto job = std::make_unique<model::Job>();
    job->sourcePath = (folder / "other.avi").string();
    // No file exists under this name, yet it is passed over because a job plans to write it.
    job->outputPath = (folder / "a (incomplete).mp4").string();
    jobs.Append(std::move(job));
    WriteText(output, "half");
    EXPECT_EQ(engine::KeepAsIncomplete(output.string(), jobs), (folder / "a (incomplete 2).mp4").string());
}

TEST_F(KeepAsIncompleteTest, AMissingFileIsNotKept) {
    // With no file to rename, the result tests false.
    EXPECT_FALSE(engine::KeepAsIncomplete(output.string(), jobs));
}

}  // namespace
