/*
 * Tests the settings file's load and save against a file in a temporary folder, with
 * XDG_VIDEOS_DIR fixed so the default output folder is known. Most cases load and then save at
 * once, as a start does, and compare both the values read and the exact text left behind: defaults
 * fill what is missing or unusable, unknown sections and the order of keys are kept, and a byte
 * order mark is dropped. Other cases cover the conversions count, the 255-character output path,
 * special files and the list of column widths.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "FileText.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "app/SettingsFile.h"

using namespace app;
using namespace model;

namespace {

using testing_support::ReadText;
using testing_support::WriteText;

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { environment.Set("XDG_VIDEOS_DIR", "/home/u/Videos"); }

    // What a start does: load, then save at once.
    void Start() {
        LoadSettings(settings, file);
        SaveSettings(settings, file);
    }

    testing_support::TempFolder folder;
    testing_support::ScopedEnvironment environment;
    std::string file = GetSettingsFilePath(folder.Path().string());
    Settings settings;
};

TEST_F(SettingsTest, FileNameInTheProgramFolder) {
    EXPECT_EQ(GetSettingsFilePath("/home/u/.config/zelvane"), "/home/u/.config/zelvane/zelvane5.ini");
    EXPECT_EQ(GetSettingsFilePath("/home/u/.config/zelvane/"), "/home/u/.config/zelvane/zelvane5.ini");
}

struct StartCase {
    const char* name;
    std::optional<std::string> fileBefore;   // none: no settings file yet
    int overWriteType;
    std::string outputPath;
    std::string fileAfter;
};

// What a start reads and what it leaves in the file.
const StartCase kStartCases[] = {
    {"first start", std::nullopt, OverwriteExisting, "/home/u/Videos",
     "[GENERAL]\nOverWriteType=1\nOutputPath=/home/u/Videos\nConversionsAtOnce=0\n"},
    {"stored values kept", "[GENERAL]\nOutputPath=/data/out\nOverWriteType=3\n", SkipExisting, "/data/out",
     "[GENERAL]\nOutputPath=/data/out\nOverWriteType=3\nConversionsAtOnce=0\n"},
    {"text overwrite type", "[GENERAL]\nOverWriteType=abc\nOutputPath=/data/out\n", 0, "/data/out",
     "[GENERAL]\nOverWriteType=0\nOutputPath=/data/out\nConversionsAtOnce=0\n"},
    {"no GENERAL section", "[OTHER]\nOverWriteType=3\n", OverwriteExisting, "/home/u/Videos",
     "[OTHER]\nOverWriteType=3\n\n[GENERAL]\nOverWriteType=1\nOutputPath=/home/u/Videos\nConversionsAtOnce=0\n"},
    {"byte order mark", "\xEF\xBB\xBF[GENERAL]\nOverWriteType=3\nOutputPath=/data/out\n", SkipExisting,
     "/data/out", "[GENERAL]\nOverWriteType=3\nOutputPath=/data/out\nConversionsAtOnce=0\n"},
    {"relative output folder", "[GENERAL]\nOverWriteType=3\nOutputPath=videos/out\n", SkipExisting,
     "/home/u/Videos", "[GENERAL]\nOverWriteType=3\nOutputPath=/home/u/Videos\nConversionsAtOnce=0\n"},
    {"output folder with a NUL byte", std::string("[GENERAL]\nOutputPath=/data\0/out\n", 32), OverwriteExisting,
     "/home/u/Videos", "[GENERAL]\nOutputPath=/home/u/Videos\nOverWriteType=1\nConversionsAtOnce=0\n"},
};

// Removing the file first keeps each case clear of the last one. A non-number OverWriteType reads
// as 0, not the default 1, and a relative OutputPath falls back to the videos folder. The NUL case
// passes length 32 (10 for the section line, 11 for the key, 10 for the path with its NUL, 1 for
// the newline), so the string does not stop at the NUL.
TEST_F(SettingsTest, StartReadsAndWritesBackTheSettings) {
    for (const auto& c : kStartCases) {
        std::filesystem::remove(file);
        if (c.fileBefore) WriteText(file, *c.fileBefore);
        Start();
        EXPECT_EQ(settings.OverWriteType, c.overWriteType) << c.name;
        EXPECT_EQ(settings.outputFolder, c.outputPath) << c.name;
        EXPECT_EQ(ReadText(file), c.fileAfter) << c.name;
    }
}

// Zero, negative and non-numeric counts all read as kAutoConversions, while a positive count such
// as 4 is kept through a save and a reload.
TEST_F(SettingsTest, ConversionsAtOnceIsKeptAndANegativeCountMeansAuto) {
    const struct {
        const char* stored;
        int read;
    } cases[] = {{"3", 3}, {"1", 1}, {"0", model::kAutoConversions}, {"-2", model::kAutoConversions},
                 {"many", model::kAutoConversions}};
    for (const auto& c : cases) {
        WriteText(file, std::string("[GENERAL]\nOverWriteType=1\nConversionsAtOnce=") + c.stored + "\n");
        LoadSettings(settings, file);
        EXPECT_EQ(settings.ConversionsAtOnce, c.read) << c.stored;
    }
    settings.ConversionsAtOnce = 4;
    ASSERT_TRUE(SaveSettings(settings, file));
    Settings again;
    LoadSettings(again, file);
    EXPECT_EQ(again.ConversionsAtOnce, 4);
}

TEST_F(SettingsTest, LongOutputPathIsCutTo255Characters) {
    // The path is 300 characters, a slash and 299 p's; loading keeps the first 255, the slash and
    // 254 p's.
    const std::string longPath = "/" + std::string(299, 'p');
    WriteText(file, "[GENERAL]\nOutputPath=" + longPath + "\n");
    LoadSettings(settings, file);
    EXPECT_EQ(settings.outputFolder, longPath.substr(0, 255));
}

TEST_F(SettingsTest, UnwritableFileFailsQuietlyAndKeepsTheValues) {
    settings.outputFolder = "/x";
    // The parent folder does not exist, so the save returns false and the values in memory stay as
    // they were.
    EXPECT_FALSE(SaveSettings(settings, (folder / "missing" / "zelvane5.ini").string()));
    EXPECT_EQ(settings.outputFolder, "/x");
}

TEST_F(SettingsTest, OnlyARegularFileIsReadOrWritten) {
    // A FIFO would block every start; a folder cannot be read either.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Loading the FIFO fails and leaves the defaults, and the save below fails too, leaving the
    // FIFO in place.
    EXPECT_FALSE(LoadSettings(settings, file));
    EXPECT_EQ(settings.OverWriteType, OverwriteExisting);
    EXPECT_EQ(settings.outputFolder, "/home/u/Videos");
    EXPECT_FALSE(SaveSettings(settings, file));
    EXPECT_TRUE(std::filesystem::is_fifo(file));

    const std::string folderAtPath = (folder / "folder.ini").string();
    std::filesystem::create_directory(folderAtPath);
    EXPECT_FALSE(LoadSettings(settings, folderAtPath));

    // A missing file is not a failure: LoadSettings returns true, as on a first start.
    EXPECT_TRUE(LoadSettings(settings, (folder / "missing.ini").string()));
    WriteText(folder / "good.ini", "[GENERAL]\nOverWriteType=3\n");
    EXPECT_TRUE(LoadSettings(settings, (folder / "good.ini").string()));
    EXPECT_EQ(settings.OverWriteType, SkipExisting);
}

}  // namespace

namespace {

struct WidthsCase {
    const char* stored;
    std::vector<int> read;
};

// Deriving from SettingsTest gives each parameter a fresh folder and the same fixed videos folder.
class ListColumnWidthsTest : public SettingsTest, public ::testing::WithParamInterface<WidthsCase> {};

TEST_P(ListColumnWidthsTest, OnlyAListOfWidthsIsRead) {
    WriteText(file, std::string("[GENERAL]\nOutputPath=/data/out\nListColumnWidths=") + GetParam().stored + "\n");
    LoadSettings(settings, file);
    EXPECT_EQ(settings.listColumnWidths, GetParam().read) << GetParam().stored;
}

// A list is taken only when every item is a positive whole number within range; an empty item,
// text, zero, a negative or a width such as 99999 drops the whole list, not just that item, and an
// empty value reads as an empty list.
INSTANTIATE_TEST_SUITE_P(Widths, ListColumnWidthsTest,
                         ::testing::Values(WidthsCase{"25,130,80,80,130,60", {25, 130, 80, 80, 130, 60}},
                                           WidthsCase{"40", {40}}, WidthsCase{"", {}}, WidthsCase{"25,,80", {}},
                                           WidthsCase{"25,abc", {}}, WidthsCase{"25,0", {}},
                                           WidthsCase{"25,-3", {}}, WidthsCase{"25,99999", {}}));

// The widths go after OutputPath and before ConversionsAtOnce, and a reload gives the same list;
// without widths the key is left out, as the start cases show.
TEST_F(SettingsTest, ColumnWidthsAreWrittenOnceThereAreAny) {
    settings.outputFolder = "/data/out";
    settings.listColumnWidths = {30, 150, 70, 70, 120, 65};
    SaveSettings(settings, file);
    EXPECT_EQ(ReadText(file), "[GENERAL]\nOverWriteType=1\nOutputPath=/data/out\nListColumnWidths=30,150,70,70,120,65\nConversionsAtOnce=0\n");
    Settings reread;
    LoadSettings(reread, file);
    EXPECT_EQ(reread.listColumnWidths, settings.listColumnWidths);
}

}  // namespace
