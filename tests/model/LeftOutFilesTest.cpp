/*
 * Checks the text that names the files an add left out, with one reason per file. Most reasons
 * come from the file system, using real paths in a temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "FileText.h"
#include "TempFolder.h"
#include "model/LeftOutFiles.h"
#include "platform/Paths.h"

namespace fs = std::filesystem;

namespace {

class LeftOutFilesTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
};

// The fields are refused, added, unidentified, and then the paths that got no free output name.
// With both lists empty, LeftOutText returns no text.
TEST_F(LeftOutFilesTest, EveryFileAddedSaysNothing) { EXPECT_FALSE(model::LeftOutText({false, 3, {}, {}})); }

TEST_F(LeftOutFilesTest, EachFileIsNamedWithItsReasonInOneText) {
    const fs::path text = folder / "notes.avi";
    testing_support::WriteText(text, "not a video");
    fs::create_directory(folder / "clips.avi");
    // There are three unidentified paths: a missing one, a regular file that is not media, and a
    // directory. The fourth list adds taken.avi after them, so the count of 4 covers both lists.
    const model::AddedFiles added{
        false, 1, {(folder / "missing.avi").string(), text.string(), (folder / "clips.avi").string()},
        {(folder / "taken.avi").string()}};
    EXPECT_EQ(model::LeftOutText(added),
              "4 files could not be added: missing.avi, because it does not exist; notes.avi, because it is not a "
              "video or audio file the converter can read; clips.avi, because it is not a file; taken.avi, because "
              "no free output file name could be made for it");
}

TEST_F(LeftOutFilesTest, OneFileIsCountedInTheSingular) {
    EXPECT_EQ(model::LeftOutText({false, 0, {(folder / "gone.mkv").string()}, {}}),
              "1 file could not be added: gone.mkv, because it does not exist");
}

TEST_F(LeftOutFilesTest, AFileThatCannotBeReadSaysSo) {
    const fs::path locked = folder / "locked.avi";
    testing_support::WriteText(locked, "x");
    // The test removes all permissions. It skips when the user can still read the file, since only
    // then could the reason differ.
    fs::permissions(locked, fs::perms::none);
    // A user who may read everything (root) reads it anyway.
    if (platform::IsReadable(locked.string())) GTEST_SKIP() << "this user reads files without permission";
    EXPECT_EQ(model::UnidentifiedReason(locked.string()), "it cannot be read");
}

}  // namespace
