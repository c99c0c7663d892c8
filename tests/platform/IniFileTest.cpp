/*
 * Checks GetProfileString, GetProfileInt and WriteProfileString against INI files written into a
 * fresh temporary folder. Reading matches section and key names in any case, trims surrounding
 * spaces, strips matching quotes, cuts values to 255 characters and takes an integer from the
 * leading number, falling back to the default only when the key is absent. Writing creates the
 * file and section as needed and replaces a key in its place. New keys go at the end of their
 * section, other lines stay untouched, and a value containing a line break is refused.
 */
#include <gtest/gtest.h>


#include "FileText.h"
#include "TempFolder.h"
#include "platform/IniFile.h"

using namespace platform;

namespace {

using testing_support::ReadText;
using testing_support::WriteText;

// Each test gets its own folder and a file path that does not exist until a test writes it.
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
    WriteText(file, "[General]\noutputpath = /videos/out \nOVERWRITETYPE=3\n");
    // The trailing space after the value is trimmed, and the lower-case key still matches.
    EXPECT_EQ(GetProfileString("GENERAL", "OutputPath", "", file), "/videos/out");
    EXPECT_EQ(GetProfileInt("general", "OverWriteType", 1, file), 3);
}

TEST_F(IniFileTest, KeyOfAnotherSectionIsNotRead) {
    WriteText(file, "[OTHER]\nOverWriteType=2\n[GENERAL]\nOutputPath=/x\n");
    // The key exists only under OTHER, so the GENERAL lookup falls back to the default of 1.
    EXPECT_EQ(GetProfileInt("GENERAL", "OverWriteType", 1, file), 1);
}

TEST_F(IniFileTest, ValuesInMatchingQuotesLoseThem) {
    WriteText(file, "[S]\na=\"quoted text\"\nb='single'\nc=\"unmatched\n");
    EXPECT_EQ(GetProfileString("S", "a", "", file), "quoted text");
    EXPECT_EQ(GetProfileString("S", "b", "", file), "single");
    // Only a matching pair of quotes is removed; a lone opening quote stays part of the value.
    EXPECT_EQ(GetProfileString("S", "c", "", file), "\"unmatched");
}

TEST_F(IniFileTest, WindowsLineEndingsAreRead) {
    WriteText(file, "[GENERAL]\r\nOutputPath=/a/b\r\n");
    EXPECT_EQ(GetProfileString("GENERAL", "OutputPath", "", file), "/a/b");
}

TEST_F(IniFileTest, ValuesAreCutTo255Characters) {
    const std::string longValue(300, 'x');
    WriteText(file, "[S]\nlong=" + longValue + "\n");
    EXPECT_EQ(GetProfileString("S", "long", "", file), std::string(255, 'x'));
    // The default value is cut to 255 characters as well, not only values read from the file.
    EXPECT_EQ(GetProfileString("S", "missing", longValue, file), std::string(255, 'x'));
}

TEST_F(IniFileTest, IntegersTakeTheLeadingNumber) {
    WriteText(file, "[S]\ntext=abc\nmixed=12abc\nnegative=-4\nempty=\n");
    EXPECT_EQ(GetProfileInt("S", "text", 1, file), 0);
    EXPECT_EQ(GetProfileInt("S", "mixed", 1, file), 12);
    EXPECT_EQ(GetProfileInt("S", "negative", 1, file), -4);
    EXPECT_EQ(GetProfileInt("S", "empty", 1, file), 0);
}

TEST_F(IniFileTest, WritingCreatesTheFileAndSection) {
    ASSERT_TRUE(WriteProfileString("GENERAL", "OverWriteType", "1", file));
    EXPECT_EQ(ReadText(file), "[GENERAL]\nOverWriteType=1\n");
}

TEST_F(IniFileTest, WritingAddsAMissingSectionAndKeepsTheRest) {
    WriteText(file, "; comment\n[OTHER]\nkey=value\n");
    ASSERT_TRUE(WriteProfileString("GENERAL", "OutputPath", "/out", file));
    // The new section goes at the end after a blank line, and the comment and the other section
    // are kept as they were.
    EXPECT_EQ(ReadText(file), "; comment\n[OTHER]\nkey=value\n\n[GENERAL]\nOutputPath=/out\n");
}

TEST_F(IniFileTest, WritingReplacesAKeyInPlaceAndAppendsNewKeysToTheirSection) {
    WriteText(file, "[general]\noverwritetype=abc\n\n[OTHER]\nkey=value\n");
    ASSERT_TRUE(WriteProfileString("GENERAL", "OverWriteType", "0", file));
    ASSERT_TRUE(WriteProfileString("GENERAL", "OutputPath", "/out", file));
    // The key is rewritten in the caller's spelling while the section header keeps the file's
    // spelling. OutputPath is inserted before the blank line that ends the section, not after
    // OTHER.
    EXPECT_EQ(ReadText(file), "[general]\nOverWriteType=0\nOutputPath=/out\n\n[OTHER]\nkey=value\n");
}

TEST_F(IniFileTest, LineBreaksCannotWriteLinesOfTheirOwn) {
    ASSERT_TRUE(WriteProfileString("GENERAL", "OverWriteType", "1", file));
    // A value with line breaks could otherwise add a section and key of its own, so the call fails
    // and the file stays unchanged.
    EXPECT_FALSE(WriteProfileString("GENERAL", "OutputPath", "/x\n[GENERAL]\nOverWriteType=3", file));
    EXPECT_EQ(ReadText(file), "[GENERAL]\nOverWriteType=1\n");
}

TEST_F(IniFileTest, WritingIntoAMissingFolderFailsQuietly) {
    const std::string nowhere = (folder / "missing" / "test.ini").string();
    // The failure is only the false result, and no file or folder is created.
    EXPECT_FALSE(WriteProfileString("GENERAL", "OverWriteType", "1", nowhere));
    EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
