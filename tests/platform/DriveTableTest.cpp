/*
 * Checks ReadDriveTable, which builds the disc-drive list from a block-device folder and a
 * variable of letter=path entries, and ResolveDrive, which maps drive texts to paths. The fixture
 * builds a fake block folder in a temporary folder, so the results never depend on the machine's
 * real devices.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/DriveTable.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

class DriveTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only sr0, sr1 and sr10 are expected to become drives; sda, loop0 and srx are not.
        // Creating the entries out of order keeps the test from resting on creation order.
        for (const char* name : {"sda", "sr10", "sr1", "loop0", "sr0", "srx"}) fs::create_directories(sysBlock / name);
    }
    testing_support::TempFolder folder;
    fs::path sysBlock = folder / "block";
};

TEST_F(DriveTableTest, OpticalDrivesGetLettersFromDInNumberOrder) {
    EXPECT_EQ(ReadDriveTable(sysBlock.string(), nullptr),
              (std::vector<DiscDrive>{{'D', "/dev/sr0"}, {'E', "/dev/sr1"}, {'F', "/dev/sr10"}}));
}

TEST_F(DriveTableTest, VariableAddsAndReplacesDrives) {
    // Lower-case e replaces E's device and H is added after F, while bad, G= with no path, Q:/x
    // without an equals sign and the empty entries add nothing.
    EXPECT_EQ(ReadDriveTable(sysBlock.string(), "e=/images/movie.iso;H=/discs/folder;bad;G=;Q:/x;;"),
              (std::vector<DiscDrive>{{'D', "/dev/sr0"}, {'E', "/images/movie.iso"}, {'F', "/dev/sr10"},
                                      {'H', "/discs/folder"}}));
}

TEST(DriveTableNoSysTest, MissingSysFolderLeavesOnlyTheVariable) {
    // A block folder that doesn't exist is no error; only the variable's drives remain.
    EXPECT_EQ(ReadDriveTable("/nonexistent/block", "E=/dvd"), (std::vector<DiscDrive>{{'E', "/dvd"}}));
}

struct ResolveCase {
    const char* text;
    std::optional<std::string> path;
};

TEST(ResolveDriveTest, DriveTextsAndPaths) {
    const std::vector<DiscDrive> table = {{'D', "/dev/sr0"}, {'E', "/images/movie.iso"}};
    const ResolveCase kCases[] = {
        {"D:\\", "/dev/sr0"}, {"d:", "/dev/sr0"}, {"D:", "/dev/sr0"}, {"e:/", "/images/movie.iso"},
        {"Q:\\", std::nullopt}, {"/media/VIDEO_TS", "/media/VIDEO_TS"}, {"D:\\VIDEO_TS", "D:\\VIDEO_TS"},
        {"movie.iso", "movie.iso"},
    };
    // A letter and colon, with or without a following slash and in either case, maps through the
    // table. An unknown letter gives nullopt, while longer paths and plain names come back
    // unchanged.
    for (const auto& [text, path] : kCases) EXPECT_EQ(ResolveDrive(text, table), path) << text;
}

}  // namespace
