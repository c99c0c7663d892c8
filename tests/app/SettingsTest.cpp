#include <gtest/gtest.h>


#include "ScopedEnvironment.h"
#include "FileText.h"
#include "TempFolder.h"
#include "app/Settings.h"

using namespace app;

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

TEST_F(SettingsTest, FirstStartWritesTheDefaults) {
    Start();
    EXPECT_EQ(settings.OverWriteType, OverwriteExisting);
    EXPECT_EQ(settings.OutputPath, "/home/u/Videos");
    EXPECT_EQ(ReadText(file), "[GENERAL]\nOverWriteType=1\nOutputPath=/home/u/Videos\n");
}

TEST_F(SettingsTest, StoredValuesAreKept) {
    WriteText(file, "[GENERAL]\nOutputPath=/data/out\nOverWriteType=3\n");
    Start();
    EXPECT_EQ(settings.OverWriteType, SkipExisting);
    EXPECT_EQ(settings.OutputPath, "/data/out");
    EXPECT_EQ(ReadText(file), "[GENERAL]\nOutputPath=/data/out\nOverWriteType=3\n");
}

TEST_F(SettingsTest, TextOverwriteTypeReadsAsZeroAndIsWrittenBackAsZero) {
    WriteText(file, "[GENERAL]\nOverWriteType=abc\nOutputPath=/data/out\n");
    Start();
    EXPECT_EQ(settings.OverWriteType, 0);
    EXPECT_EQ(ReadText(file), "[GENERAL]\nOverWriteType=0\nOutputPath=/data/out\n");
}

TEST_F(SettingsTest, LongOutputPathIsCutTo255Characters) {
    const std::string longPath = "/" + std::string(299, 'p');
    WriteText(file, "[GENERAL]\nOutputPath=" + longPath + "\n");
    LoadSettings(settings, file);
    EXPECT_EQ(settings.OutputPath, longPath.substr(0, 255));
}

TEST_F(SettingsTest, FileWithoutTheSectionReadsAsMissingAndGainsIt) {
    WriteText(file, "[OTHER]\nOverWriteType=3\n");
    Start();
    EXPECT_EQ(settings.OverWriteType, OverwriteExisting);
    EXPECT_EQ(ReadText(file), "[OTHER]\nOverWriteType=3\n\n[GENERAL]\nOverWriteType=1\nOutputPath=/home/u/Videos\n");
}

TEST_F(SettingsTest, UnwritableFileFailsQuietlyAndKeepsTheValues) {
    settings.OutputPath = "/x";
    EXPECT_FALSE(SaveSettings(settings, (folder / "missing" / "zelvane5.ini").string()));
    EXPECT_EQ(settings.OutputPath, "/x");
}

}  // namespace
