// The names of unfinished outputs, which the engine makes and the converter
// clears away after an engine that was killed.
#include <gtest/gtest.h>

#include <string>

#include "contract/PartialNames.h"

namespace {

using contract::IsPartialNameOf;
using contract::PartialNameStem;

TEST(PartialNamesTest, TheStemLeavesRoomForTheLettersAndTheSuffix) {
    EXPECT_EQ(PartialNameStem("clip.mp4", 255), "clip.mp4");
    const std::string longest(255, 'a');
    EXPECT_EQ(PartialNameStem(longest, 255).size(), 255u - 12u);
    // Never cut inside a two-byte letter: "é" is 0xC3 0xA9.
    const std::string letters = std::string(242, 'a') + "\xC3\xA9" + "b";
    EXPECT_EQ(PartialNameStem(letters, 255), std::string(242, 'a'));
}

struct NameCase {
    const char* name;
    bool partial;
};

class PartialNameOfTest : public testing::TestWithParam<NameCase> {};

TEST_P(PartialNameOfTest, OnlyTheEnginesOwnNamesMatch) {
    EXPECT_EQ(IsPartialNameOf(GetParam().name, "clip.mp4", 255), GetParam().partial) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, PartialNameOfTest,
                         testing::Values(NameCase{"clip.mp4.Ab12Cd.part", true},
                                         NameCase{"clip.mp4.part", false},          // a user's own file
                                         NameCase{"clip.mp4.Ab12C.part", false},    // five letters
                                         NameCase{"clip.mp4.Ab1-Cd.part", false},   // not a letter of the set
                                         NameCase{"clip.mp4xAb12Cd.part", false},
                                         NameCase{"other.mp4.Ab12Cd.part", false},
                                         NameCase{"clip.mp4.Ab12Cd.parts", false}));

}  // namespace
