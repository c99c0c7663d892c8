/*
 * Tests the hand-over message: FormatHandOver turns a list of paths into bytes and ParseHandOver
 * turns them back, returning nullopt until the message is whole. IsBrokenHandOver tells a message
 * still arriving apart from bytes that can never become one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HandOver.h"

namespace {

using Paths = std::vector<std::string>;

TEST(HandOverTest, PathsComeBackWholeAndInOrder) {
    // The newline inside a path shows that paths are not split at line breaks.
    const Paths paths{"/videos/a clip.avi", "/videos/new\nline.mkv", "/projects/p.vpt"};
    EXPECT_EQ(app::ParseHandOver(app::FormatHandOver(paths)), paths);
    EXPECT_EQ(app::ParseHandOver(app::FormatHandOver({})), Paths{});
}

// The message arrives in pieces: only the whole one is taken.
TEST(HandOverTest, EveryCutShortMessageWaitsForTheRest) {
    const std::string whole = app::FormatHandOver({"/videos/a.avi", "/videos/b.avi"});
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_EQ(app::ParseHandOver(whole.substr(0, size)), std::nullopt) << size;
        EXPECT_FALSE(app::IsBrokenHandOver(whole.substr(0, size))) << size;
    }
}

TEST(HandOverTest, AnythingElseIsBroken) {
    for (const std::string& bytes : {std::string("GET / HTTP/1.1\r\n"), std::string("zelvane-filez")}) {
        EXPECT_TRUE(app::IsBrokenHandOver(bytes));
        EXPECT_EQ(app::ParseHandOver(bytes), std::nullopt);
    }
}

TEST(HandOverTest, EmptyPathsAreLeftOutRatherThanEndingTheList) {
    EXPECT_EQ(app::ParseHandOver(app::FormatHandOver({"", "/videos/a.avi"})), Paths{"/videos/a.avi"});
}

}  // namespace
