// The window's list kept through a crash: the marker and the kept project.
#include <gtest/gtest.h>

#include <memory>

#include "TempFolder.h"
#include "app/ListRecovery.h"
#include "model/ByteStream.h"
#include "model/ProjectFile.h"

namespace {

std::unique_ptr<model::Job> JobOf(const std::string& source) {
    auto job = std::make_unique<model::Job>();
    job->sourcePath = source;
    job->outputPath = source + ".mp4";
    job->outputFormat = "mp4";
    return job;
}

class ListRecoveryTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    // The recovery's marker and kept list are placed in the temporary folder, as the ListFile
    // check below confirms.
    app::ListRecovery recovery{folder.Path()};
    model::JobList jobs;
};

TEST_F(ListRecoveryTest, AListIsLeftBehindOnlyByAWindowThatDidNotEndNormally) {
    jobs.Append(JobOf("/videos/a.avi"));
    // Between Begin and End the list counts as left behind, just as it would after a crash.
    recovery.Begin();
    ASSERT_TRUE(recovery.Keep(jobs));
    EXPECT_TRUE(recovery.ListLeftBehind()) << "a crash now leaves the list behind";
    recovery.End();
    EXPECT_FALSE(recovery.ListLeftBehind()) << "a normal end does not";
}

// Begin without any Keep, and a Keep of an empty list, both leave nothing to offer.
TEST_F(ListRecoveryTest, AnEmptyListOrNoListIsNothingToOffer) {
    recovery.Begin();
    EXPECT_FALSE(recovery.ListLeftBehind());
    ASSERT_TRUE(recovery.Keep(jobs));
    EXPECT_FALSE(recovery.ListLeftBehind());
}

TEST_F(ListRecoveryTest, TheKeptListIsAProjectOfTheWholeListAfterEachChange) {
    jobs.Append(JobOf("/videos/a.avi"));
    jobs.Append(JobOf("/videos/b.avi"));
    ASSERT_TRUE(recovery.Keep(jobs));
    jobs.RemoveAt(0);
    ASSERT_TRUE(recovery.Keep(jobs));
    std::string bytes;
    // The file is read whole and must match the list after RemoveAt, holding only b.avi, so each
    // Keep replaces what the previous one wrote.
    ASSERT_TRUE(model::ReadFile(recovery.ListFile(), [&bytes](model::ByteReader& reader) {
        return reader.ReadText(bytes, reader.Remaining());
    }));
    EXPECT_EQ(bytes, model::SerializeProject(jobs));
    EXPECT_EQ(recovery.ListFile(), (folder / app::kKeptListFileName).string());
}

}  // namespace
