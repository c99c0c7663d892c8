// The property list's text rules, without a window: the choices of a combo
// row, colour values and which messages a change posts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/PropertyMessages.h"
#include "controls/PropertyValueText.h"

namespace {

using controls::RgbColour;

TEST(PropertyChoices, EachTextBeforeABarIsAChoice) {
    using Choices = std::vector<std::string>;
    // Only text followed by a bar is a choice. Text after the last bar is dropped ("a|b" gives
    // "a"), and an empty text between bars is kept. With no bar there are no choices.
    EXPECT_EQ(controls::SplitChoices("8|16|24|"), (Choices{"8", "16", "24"}));
    EXPECT_EQ(controls::SplitChoices("a|b"), (Choices{"a"}));
    EXPECT_EQ(controls::SplitChoices("no||yes|"), (Choices{"no", "", "yes"}));
    EXPECT_EQ(controls::SplitChoices("|"), (Choices{""}));
    EXPECT_TRUE(controls::SplitChoices("mp4").empty());
    EXPECT_TRUE(controls::SplitChoices("").empty());
}

TEST(PropertyChoices, ValueIsFoundWithoutRegardToCaseAndOnlyWhole) {
    const std::vector<std::string> choices{"AAC", "mp3", "Yes", "aac"};
    // Matching ignores case and the first match wins: "aac" finds "AAC" at 0 before "aac" at 3.
    // Parts and added spaces never match, and an empty value matches only an empty choice.
    EXPECT_EQ(controls::FindChoice(choices, "aac"), 0);
    EXPECT_EQ(controls::FindChoice(choices, "MP3"), 1);
    EXPECT_EQ(controls::FindChoice(choices, "yEs"), 2);
    EXPECT_EQ(controls::FindChoice(choices, "ye"), -1);
    EXPECT_EQ(controls::FindChoice(choices, "yes "), -1);
    EXPECT_EQ(controls::FindChoice(choices, ""), -1);
    EXPECT_EQ(controls::FindChoice({"", "x"}, ""), 0);
}

TEST(PropertyColours, ValueReadAsRgbOrBlack) {
    struct Case {
        const char* value;
        RgbColour colour;
    };
    const Case cases[] = {
        {"RGB(10,20,30)", {10, 20, 30}},
        {"RGB( 1, 2 ,3 )", {1, 2, 3}},
        {"RGB(a,b,c)", {0, 0, 0}},
        {"RGB(300,-1,7x)", {44, 255, 7}},  // kept to the low byte, as the colour macro keeps them
        {"RGB(5,6", {5, 6, 0}},            // missing parts read as nothing
        {"RGB", {0, 0, 0}},
        {"red", {0, 0, 0}},
        {"", {0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(controls::ParseColourValue(c.value), c.colour) << c.value;
    EXPECT_EQ(controls::ColourValueText({255, 0, 128}), "RGB(255,0,128)");
    // Writing a colour and reading it back gives the same three numbers.
    EXPECT_EQ(controls::ParseColourValue(controls::ColourValueText({9, 99, 199})), (RgbColour{9, 99, 199}));
}

TEST(PropertyFiles, DialogOpensInTheValuesFolder) {
    // The folder is the text before the last '/'. It is empty when that slash is the first
    // character or when there is none, and a backslash does not count as a separator.
    EXPECT_EQ(controls::FileDialogFolder("/home/user/pictures/logo.gif"), "/home/user/pictures");
    EXPECT_EQ(controls::FileDialogFolder("/logo.gif"), "");
    EXPECT_EQ(controls::FileDialogFolder("back\\slash.gif"), "");
    EXPECT_EQ(controls::FileDialogFolder(""), "");
}

TEST(PropertyMessages, PickedChoicePostsTheRowsOwnMessageBeforeTheChange) {
    using controls::MSG_CLIP_VIDEO_CHANGED;
    using controls::MSG_OUTPUT_FORMAT_CHANGED;
    using controls::MSG_PROPERTY_CHANGED;
    using Messages = std::vector<int>;
    // Only these two captions, matched exactly in case and spacing, post their own message, and
    // they post it before the general one.
    EXPECT_EQ(controls::ChoicePickedMessages("Output format"), (Messages{MSG_OUTPUT_FORMAT_CHANGED, MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(controls::ChoicePickedMessages("Clip video"), (Messages{MSG_CLIP_VIDEO_CHANGED, MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(controls::ChoicePickedMessages("Audio codec"), (Messages{MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(controls::ChoicePickedMessages("output format"), (Messages{MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(controls::ChoicePickedMessages("Clip video "), (Messages{MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(controls::ComboTypedMessages(), (Messages{MSG_PROPERTY_CHANGED}));
}

// Every text typed into a time row goes to the window, which takes or marks it.
TEST(PropertyMessages, EveryTextTypedInTheTimeRowsPosts) {
    using Messages = std::vector<int>;
    const Messages clip{controls::MSG_CLIP_TIME_CHANGED};
    // Any text typed in "Start time" or "End time" posts a clip-time message, even "hello". The
    // caption must match in case, and other rows post nothing.
    EXPECT_EQ(controls::EditTypedMessages("Start time", " 00:01:02.50 "), clip);
    EXPECT_EQ(controls::EditTypedMessages("End time", "00:01:02.50"), clip);
    EXPECT_EQ(controls::EditTypedMessages("Start time", "00:01:02.5"), clip);
    EXPECT_EQ(controls::EditTypedMessages("End time", "hello"), clip);
    EXPECT_EQ(controls::EditTypedMessages("start time", "00:01:02.50"), Messages{});
    EXPECT_EQ(controls::EditTypedMessages("Split", "00:01:02.50"), Messages{});
}

}  // namespace
