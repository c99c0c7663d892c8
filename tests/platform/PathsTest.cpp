/*
 * Checks where the program finds its folders and engine. Every variable involved is controlled
 * through ScopedEnvironment, with HOME inside a temporary folder. ProgramFolder comes from
 * ZELVANE_HOME, then XDG_CONFIG_HOME/zelvane, then HOME/.config/zelvane. ExchangeFolder follows
 * the same order with XDG_RUNTIME_DIR and HOME/.cache, ends with a slash and is created.
 * ExchangeFolderProblem refuses folders others could write to, links and empty paths.
 * IsRegularFile, EnginePath and the slash-only path-part helpers are checked as well.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/Paths.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class PathsTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    testing_support::ScopedEnvironment environment;
    std::string home = (folder / "home").string();

    void SetUp() override {
        // Each variable the helpers read is cleared and HOME moves into the temporary folder, so
        // the user's real settings cannot reach the results. Each test then sets only what it
        // needs.
        environment.Unset("ZELVANE_HOME").Unset("XDG_CONFIG_HOME").Unset("XDG_RUNTIME_DIR")
            .Unset("XDG_VIDEOS_DIR").Unset("ZELVANE_ENGINE").Set("HOME", home);
    }
};

TEST_F(PathsTest, ZelvaneHomeHoldsSettingsAndExchangeFiles) {
    environment.Set("ZELVANE_HOME", (folder / "zh").string() + "/");
    // The same ZELVANE_HOME gives the program folder without its trailing slash and the exchange
    // folder with it, and the folder is created.
    EXPECT_EQ(ProgramFolder(), (folder / "zh").string());
    EXPECT_EQ(ExchangeFolder(), (folder / "zh").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder / "zh"));
}

TEST_F(PathsTest, XdgFoldersAreTheDefaults) {
    environment.Set("XDG_CONFIG_HOME", (folder / "config").string()).Set("XDG_RUNTIME_DIR", (folder / "run").string());
    EXPECT_EQ(ProgramFolder(), (folder / "config" / "zelvane").string());
    EXPECT_EQ(ExchangeFolder(), (folder / "run" / "zelvane").string() + "/");
    EXPECT_TRUE(fs::is_directory(folder / "run" / "zelvane"));
}

TEST_F(PathsTest, HomeFoldersWithoutXdg) {
    EXPECT_EQ(ProgramFolder(), home + "/.config/zelvane");
    EXPECT_EQ(ExchangeFolder(), home + "/.cache/zelvane/");
    EXPECT_EQ(DefaultVideosFolder(), home + "/Videos");
    environment.Set("XDG_VIDEOS_DIR", "/media/films");
    EXPECT_EQ(DefaultVideosFolder(), "/media/films");
}

TEST_F(PathsTest, TheExchangeFolderIsMadeForItsOwnerAlone) {
    environment.Set("XDG_RUNTIME_DIR", (folder / "run").string());
    const std::string exchange = ExchangeFolder();
    // The created exchange folder has owner read, write and search only, with nothing for group or
    // others.
    EXPECT_EQ(fs::status(exchange).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(ExchangeFolderProblem(exchange), std::nullopt);
}

TEST_F(PathsTest, AnExchangeFolderOthersCouldWriteOrPlantIsRefused) {
    // Made by someone else before us, open to all: the first user's files
    // could be planted or cut in it.
    environment.Set("XDG_RUNTIME_DIR", (folder / "run").string());
    fs::create_directories(folder / "run" / "zelvane");
    // A folder made beforehand and opened to everyone must be reported, not reused.
    fs::permissions(folder / "run" / "zelvane", fs::perms::all);
    const std::optional<std::string> shared = ExchangeFolderProblem(ExchangeFolder());
    ASSERT_TRUE(shared);
    EXPECT_NE(shared->find("may be written by other users"), std::string::npos) << *shared;

    fs::remove(folder / "run" / "zelvane");
    fs::create_directory(folder / "elsewhere");
    // A link to a real folder is still refused.
    fs::create_directory_symlink(folder / "elsewhere", folder / "run" / "zelvane");
    const std::optional<std::string> linked = ExchangeFolderProblem(ExchangeFolder());
    ASSERT_TRUE(linked);
    EXPECT_NE(linked->find("is not a folder"), std::string::npos) << *linked;

    // An empty path means no exchange folder could be found.
    const std::optional<std::string> none = ExchangeFolderProblem("");
    ASSERT_TRUE(none);
    EXPECT_NE(none->find("has no place"), std::string::npos) << *none;
}

TEST_F(PathsTest, OnlyRegularFilesAreRegularFiles) {
    const fs::path fifo = folder / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(folder / "file") << "x";
    fs::create_symlink(folder / "file", folder / "link");
    EXPECT_TRUE(IsRegularFile((folder / "file").string()));
    // A link to a regular file counts, while a fifo, a folder and a missing path do not.
    EXPECT_TRUE(IsRegularFile((folder / "link").string()));
    EXPECT_FALSE(IsRegularFile(fifo.string()));
    EXPECT_FALSE(IsRegularFile(folder.Path().string()));
    EXPECT_FALSE(IsRegularFile((folder / "missing").string()));
}

TEST_F(PathsTest, EngineLivesBesideThisProgram) {
    // With ZELVANE_ENGINE unset, the engine is kestrava in the folder of this test executable.
    const fs::path self = fs::canonical("/proc/self/exe");
    EXPECT_EQ(EnginePath(), (self.parent_path() / "kestrava").string());
}

TEST_F(PathsTest, EngineVariableIsMadeCanonical) {
    fs::create_directories(folder / "bin");
    environment.Set("ZELVANE_ENGINE", (folder / "bin" / ".." / "bin" / "fake-engine").string());
    // The .. in the variable is resolved even though fake-engine is never created. The temporary
    // folder is itself made canonical so that a linked temporary location still compares equal.
    EXPECT_EQ(EnginePath(), (fs::canonical(folder.Path()) / "bin" / "fake-engine").string());
}

TEST(PathPartsTest, OnlySlashSeparates) {
    // Only / separates folders: a backslash stays inside the file name, and text without a slash
    // has an empty folder part.
    EXPECT_EQ(FileNamePart("/home/u/clip.avi"), "clip.avi");
    EXPECT_EQ(FolderPart("/home/u/clip.avi"), "/home/u/");
    EXPECT_EQ(FileNamePart("/home/u/back\\slash.mp4"), "back\\slash.mp4");
    EXPECT_EQ(FolderPart("/home/u/back\\slash.mp4"), "/home/u/");
    EXPECT_EQ(FolderPart("mixed/dir\\file"), "mixed/");
    EXPECT_EQ(FileNamePart("bare"), "bare");
    EXPECT_EQ(FolderPart("bare"), "");
    // EndsWithSeparator is true only for a trailing /, never for a backslash or an empty text.
    EXPECT_TRUE(EndsWithSeparator("/tmp/"));
    EXPECT_FALSE(EndsWithSeparator("dir\\"));
    EXPECT_FALSE(EndsWithSeparator("/tmp"));
    EXPECT_FALSE(EndsWithSeparator(""));
}

}  // namespace
