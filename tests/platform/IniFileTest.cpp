#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "TempFolder.h"
#include "platform/IniFile.h"

using namespace platform;

namespace {

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

class IniFileTest : public ::testing::Test {
protected:
    testing_support::TempFolder folder;
    std::string file = (folder / "test.ini").string();
};

TEST_F(IniFileTest, MissingFileReadsDefaults) {
    EXPECT_EQ(GetProfileString("GENERAL", "OutputPath", "fallback", file), "fallback");
    EXPECT_EQ(GetProfileInt("GENERAL", "OverWriteType", 7, file), 7);
}

TEST_F(IniFileTest, NamesMatchWithoutRegardToCase) {
    Write(file, "[General]\noutputpath = /videos/out \nOVERWRITETYPE=3\n");
    EXPECT_EQ(GetProfileString("GENERAL", "OutputPath", "", file), "/videos/out");
    EXPECT_EQ(GetProfileInt("general", "OverWriteType", 1, file), 3);
}

TEST_F(IniFileTest, KeyOfAnotherSectionIsNotRead) {
    Write(file, "[OTHER]\nOverWriteType=2\n[GENERAL]\nOutputPath=/x\n");
    EXPECT_EQ(GetProfileInt("GENERAL", "OverWriteType", 1, file), 1);
}

TEST_F(IniFileTest, ValuesInMatchingQuotesLoseThem) {
    Write(file, "[S]\na=\"quoted text\"\nb='single'\nc=\"unmatched\n");
    EXPECT_EQ(GetProfileString("S", "a", "", file), "quoted text");
    EXPECT_EQ(GetProfileString("S", "b", "", file), "single");
    EXPECT_EQ(GetProfileString("S", "c", "", file), "\"unmatched");
}

TEST_F(IniFileTest, WindowsLineEndingsAreRead) {
    Write(file, "[GENERAL]\r\nOutputPath=/a/b\r\n");
    EXPECT_EQ(GetProfileString("GENERAL", "OutputPath", "", file), "/a/b");
}

TEST_F(IniFileTest, ValuesAreCutTo255Characters) {
    const std::string longValue(300, 'x');
    Write(file, "[S]\nlong=" + longValue + "\n");
    EXPECT_EQ(GetProfileString("S", "long", "", file), std::string(255, 'x'));
    EXPECT_EQ(GetProfileString("S", "missing", longValue, file), std::string(255, 'x'));
}

TEST_F(IniFileTest, IntegersTakeTheLeadingNumber) {
    Write(file, "[S]\ntext=abc\nmixed=12abc\nnegative=-4\nempty=\n");
    EXPECT_EQ(GetProfileInt("S", "text", 1, file), 0);
    EXPECT_EQ(GetProfileInt("S", "mixed", 1, file), 12);
    EXPECT_EQ(GetProfileInt("S", "negative", 1, file), -4);
    EXPECT_EQ(GetProfileInt("S", "empty", 1, file), 0);
}

TEST_F(IniFileTest, WritingCreatesTheFileAndSection) {
    ASSERT_TRUE(WriteProfileString("GENERAL", "OverWriteType", "1", file));
    EXPECT_EQ(Contents(file), "[GENERAL]\nOverWriteType=1\n");
}

TEST_F(IniFileTest, WritingAddsAMissingSectionAndKeepsTheRest) {
    Write(file, "; comment\n[OTHER]\nkey=value\n");
    ASSERT_TRUE(WriteProfileString("GENERAL", "OutputPath", "/out", file));
    EXPECT_EQ(Contents(file), "; comment\n[OTHER]\nkey=value\n\n[GENERAL]\nOutputPath=/out\n");
}

TEST_F(IniFileTest, WritingReplacesAKeyInPlaceAndAppendsNewKeysToTheirSection) {
    Write(file, "[general]\noverwritetype=abc\n\n[OTHER]\nkey=value\n");
    ASSERT_TRUE(WriteProfileString("GENERAL", "OverWriteType", "0", file));
    ASSERT_TRUE(WriteProfileString("GENERAL", "OutputPath", "/out", file));
    EXPECT_EQ(Contents(file), "[general]\nOverWriteType=0\nOutputPath=/out\n\n[OTHER]\nkey=value\n");
}

TEST_F(IniFileTest, LineBreaksCannotWriteLinesOfTheirOwn) {
    ASSERT_TRUE(WriteProfileString("GENERAL", "OverWriteType", "1", file));
    EXPECT_FALSE(WriteProfileString("GENERAL", "OutputPath", "/x\n[GENERAL]\nOverWriteType=3", file));
    EXPECT_EQ(Contents(file), "[GENERAL]\nOverWriteType=1\n");
}

TEST_F(IniFileTest, WritingIntoAMissingFolderFailsQuietly) {
    const std::string nowhere = (folder / "missing" / "test.ini").string();
    EXPECT_FALSE(WriteProfileString("GENERAL", "OverWriteType", "1", nowhere));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
