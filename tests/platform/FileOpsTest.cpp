/*
 * Checks three file helpers inside a fresh temporary folder per test. DeleteFileUntilGone returns
 * true both when it removes a file and when nothing was there, and it gives up within a bound on
 * entries it cannot remove. WriteFileAtomically replaces the whole content or, on failure, leaves
 * nothing behind. RenameWithoutReplacing reports TargetExists rather than overwrite, Renamed on
 * success and Failed when the source is gone.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"
#include "platform/FileOps.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

TEST(DeleteFileUntilGoneTest, RemovesAFile) {
    testing_support::TempFolder folder;
    const fs::path file = folder / "videoinfo.dat";
    std::ofstream(file) << "stale";
    EXPECT_TRUE(DeleteFileUntilGone(file.string()));
    EXPECT_FALSE(fs::exists(file));
}

TEST(DeleteFileUntilGoneTest, MissingFileIsFine) {
    testing_support::TempFolder folder;
    EXPECT_TRUE(DeleteFileUntilGone((folder / "vprog.dat").string()));
}

// Something that never goes away ends the attempts within the bound.
TEST(DeleteFileUntilGoneTest, UndeletableEntryEndsWithinTheBound) {
    testing_support::TempFolder folder;
    const fs::path stubborn = folder / "vprog.dat";
    // A non-empty folder under the file's name can never be deleted as a file, so every attempt
    // fails.
    fs::create_directory(stubborn);
    std::ofstream(stubborn / "inside") << "x";
    const auto start = std::chrono::steady_clock::now();
    // Even so, the call returns true, ends within ten seconds and leaves the folder in place.
    EXPECT_TRUE(DeleteFileUntilGone(stubborn.string()));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(fs::exists(stubborn));
}

TEST(WriteFileAtomicallyTest, ReplacesTheWholeFile) {
    testing_support::TempFolder folder;
    const fs::path file = folder / "vctrl.dat";
    std::ofstream(file) << "a much longer old content";
    ASSERT_TRUE(WriteFileAtomically(file.string(), "new", 3));
    // A size of 3 rather than the old length shows that the file was replaced, not partly
    // overwritten.
    EXPECT_EQ(fs::file_size(file), 3u);
    // A single entry left in the folder means no temporary file stays beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST(WriteFileAtomicallyTest, MissingFolderFailsAndLeavesNothing) {
    testing_support::TempFolder folder;
    EXPECT_FALSE(WriteFileAtomically((folder / "gone" / "vctrl.dat").string(), "x", 1));
    // After the failure the folder is still empty, so no temporary file was left.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(RenameWithoutReplacingTest, RenamesToAFreeNameAndNeverReplacesAFile) {
    testing_support::TempFolder folder;
    const fs::path from = folder / "a.mp4", to = folder / "a (incomplete).mp4";
    std::ofstream(from) << "new";
    std::ofstream(to) << "kept";
    // With the target present, neither file is touched and the kept content survives byte for
    // byte.
    EXPECT_EQ(RenameWithoutReplacing(from.string(), to.string()), RenameOutcome::TargetExists);
    EXPECT_TRUE(fs::exists(from));
    std::ifstream kept(to);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");

    fs::remove(to);
    EXPECT_EQ(RenameWithoutReplacing(from.string(), to.string()), RenameOutcome::Renamed);
    EXPECT_FALSE(fs::exists(from));
    EXPECT_TRUE(fs::exists(to));
    // The source was already renamed away, so a second attempt fails instead of reporting
    // TargetExists.
    EXPECT_EQ(RenameWithoutReplacing(from.string(), to.string()), RenameOutcome::Failed);
}

}  // namespace
