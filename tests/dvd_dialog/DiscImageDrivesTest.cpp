/*
 * Checks how a chosen disc file becomes a disc path. It also checks how RegisterDiscDrive gives a
 * path a drive letter by extending the ZELVANE_DVD_DRIVES variable, which DriveTable() reads back
 * for ResolveDrive.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScopedEnvironment.h"
#include "platform/DiscImageDrives.h"
#include "platform/DriveTable.h"

using namespace platform;

namespace {

TEST(DiscImageDrivesTest, ChosenFileGivesTheDiscPath) {
    // A VIDEO_TS.IFO inside a VIDEO_TS folder, matched in any letter case, gives the folder above
    // VIDEO_TS.
    EXPECT_EQ(DiscPathOfChoice("/media/Movie/VIDEO_TS/VIDEO_TS.IFO"), "/media/Movie");
    EXPECT_EQ(DiscPathOfChoice("/media/Movie/video_ts/Video_ts.ifo"), "/media/Movie");
    EXPECT_EQ(DiscPathOfChoice("/media/film.iso"), "/media/film.iso");
    // Outside a VIDEO_TS folder the file is taken as it is.
    EXPECT_EQ(DiscPathOfChoice("/media/VIDEO_TS.IFO"), "/media/VIDEO_TS.IFO");
}

TEST(DiscImageDrivesTest, ImageBecomesADriveOfTheTable) {
    testing_support::ScopedEnvironment environment;
    environment.Set("ZELVANE_DVD_DRIVES", "E=/dev/sr7");

    // New paths take free letters from Z downwards and are appended as letter=path entries joined
    // by ';', spaces kept; a path already listed, like /dev/sr7, gets its existing letter and adds
    // nothing.
    EXPECT_EQ(RegisterDiscDrive("/media/film one.iso"), 'Z');
    EXPECT_EQ(RegisterDiscDrive("/media/film one.iso"), 'Z');   // the same image keeps its letter
    EXPECT_EQ(RegisterDiscDrive("/media/Movie"), 'Y');
    EXPECT_EQ(RegisterDiscDrive("/dev/sr7"), 'E');
    EXPECT_EQ(std::string(std::getenv("ZELVANE_DVD_DRIVES")), "E=/dev/sr7;Z=/media/film one.iso;Y=/media/Movie");

    const std::vector<DiscDrive> table = DriveTable();
    // The letter resolves with or without a trailing backslash and in either case.
    EXPECT_EQ(ResolveDrive("Z:\\", table), "/media/film one.iso");
    EXPECT_EQ(ResolveDrive("y:", table), "/media/Movie");
}

TEST(DiscImageDrivesTest, PathsTheVariableCannotHoldAreRefused) {
    testing_support::ScopedEnvironment environment;
    environment.Unset("ZELVANE_DVD_DRIVES");
    // A path containing ';' cannot be written into the list, and an empty path is refused too;
    // neither creates the variable.
    EXPECT_EQ(RegisterDiscDrive("/media/a;b.iso"), std::nullopt);
    EXPECT_EQ(RegisterDiscDrive(""), std::nullopt);
    EXPECT_EQ(std::getenv("ZELVANE_DVD_DRIVES"), nullptr);
    EXPECT_EQ(RegisterDiscDrive("/media/film.iso"), 'Z');
    EXPECT_EQ(std::string(std::getenv("ZELVANE_DVD_DRIVES")), "Z=/media/film.iso");
}

TEST(DiscImageDrivesTest, NoFreeLetterGivesNothing) {
    testing_support::ScopedEnvironment environment;
    std::string all;
    // Builds A=/A; through Z=/Z; so every letter is taken: a new path then gets nothing, while the
    // listed /Q still finds Q.
    for (char letter = 'A'; letter <= 'Z'; ++letter) all += std::string{letter, '=', '/', letter, ';'};
    environment.Set("ZELVANE_DVD_DRIVES", all);
    EXPECT_EQ(RegisterDiscDrive("/media/film.iso"), std::nullopt);
    EXPECT_EQ(RegisterDiscDrive("/Q"), 'Q');
}

}  // namespace
