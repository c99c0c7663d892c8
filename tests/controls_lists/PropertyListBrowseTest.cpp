// The "..." button of colour, font and file rows and the dialogs it opens.
#include <gtest/gtest.h>

#include <QPushButton>

#include <optional>

#include "PropertyListFixture.h"

namespace {

using controls::RgbColour;
using Editor = controls::PropertyEditor;

// Answers every dialog with what the test set, remembering how it was asked.
struct FakeDialogs : controls::PropertyDialogs {
    // Stores the colour the list passes in, so a test can check what the dialog was started from.
    // An empty `colour` answers as a cancelled dialog would.
    std::optional<RgbColour> PickColour(RgbColour initial, QWidget*) override {
        askedColour = initial;
        return colour;
    }
    // The font dialog gets no starting value, so only the number of calls is kept.
    std::optional<std::string> PickFontFace(QWidget*) override {
        ++fontAsked;
        return face;
    }
    // Stores the folder the list opened the file dialog in.
    std::optional<std::string> PickFile(const std::string& folder, QWidget*) override {
        askedFolder = folder;
        return file;
    }

    // Answers set by a test before it browses. Left empty, each one acts as a cancelled dialog.
    std::optional<RgbColour> colour;
    std::optional<std::string> face;
    std::optional<std::string> file;
    // Stays empty until the matching dialog is asked, so a test can prove a dialog never opened.
    std::optional<RgbColour> askedColour;
    int fontAsked = 0;
    std::optional<std::string> askedFolder;
};

class PropertyListBrowse : public testing_support::PropertyListFixture {
protected:
    void SetUp() override {
        // The raw pointer is taken before ownership moves into the list, so tests can still set
        // answers and read what was asked.
        auto owned = std::make_unique<FakeDialogs>();
        dialogs = owned.get();
        list.SetDialogs(std::move(owned));
        Show({
            {"Back colour", "RGB(10,20,30)", Editor::Colour, "", false},
            {"Caption font", "DejaVu Sans", Editor::Font, "", false},
            {"Logo", "/home/user/art/logo.gif", Editor::File, "", false},
            {"Split", "no", Editor::Combo, "no|yes|", true},
            {"Overlay", "top", Editor::Other, "", false},
        });
    }

    // An ASSERT in a helper returns only from the helper. The calling test records the failure and
    // carries on.
    void Browse(int row) {
        ClickValue(row);
        ASSERT_TRUE(BrowseButton());
        ASSERT_TRUE(BrowseButton()->isVisible());
        QTest::mouseClick(BrowseButton(), Qt::LeftButton);
    }

    FakeDialogs* dialogs = nullptr;
};

TEST_F(PropertyListBrowse, ButtonCoversTheRightEndOfTheValueCell) {
    // Row 2 spans y 40 to 59. The button is 25 pixels wide at the viewport's right end and 17
    // high, the same height as the edit box.
    ClickValue(2);
    const int right = list.viewport()->width();
    EXPECT_EQ(BrowseButton()->geometry(), QRect(right - 25, 40, 25, 17));
    EXPECT_EQ(static_cast<QPushButton*>(BrowseButton())->text(), "...");
    EXPECT_TRUE(BrowseButton()->hasFocus());
    // Row 3 is a combo row, and moving there hides the button.
    ClickValue(3);
    EXPECT_FALSE(BrowseButton()->isVisible());
}

TEST_F(PropertyListBrowse, ChosenColourIsStoredAsRgbText) {
    dialogs->colour = RgbColour{200, 100, 0};
    Browse(0);
    // The dialog is seeded with the row's text parsed as a colour.
    EXPECT_EQ(dialogs->askedColour, (RgbColour{10, 20, 30}));
    EXPECT_EQ(rows[0].value, "RGB(200,100,0)");
    EXPECT_EQ(list.Item(0)->value, "RGB(200,100,0)");
    // The list reports the edit once, and the empty parent messages show that a browsed value
    // posts nothing.
    EXPECT_EQ(edits, (Edits{{0, "RGB(200,100,0)"}}));
    EXPECT_FALSE(BrowseButton()->isVisible());
    EXPECT_TRUE(parent.Messages().empty());
}

TEST_F(PropertyListBrowse, ChosenFaceAndFileAreStored) {
    dialogs->face = "DejaVu Serif";
    Browse(1);
    EXPECT_EQ(dialogs->fontAsked, 1);
    EXPECT_EQ(rows[1].value, "DejaVu Serif");

    dialogs->file = "/tmp/other.gif";
    Browse(2);
    EXPECT_EQ(dialogs->askedFolder, "/home/user/art");
    EXPECT_EQ(rows[2].value, "/tmp/other.gif");
    EXPECT_EQ(edits, (Edits{{1, "DejaVu Serif"}, {2, "/tmp/other.gif"}}));
    EXPECT_TRUE(parent.Messages().empty());
}

TEST_F(PropertyListBrowse, CancelledDialogChangesNothingAndKeepsTheButton) {
    // No answers are set, so each dialog is cancelled. The button stays open for another try.
    for (int row : {0, 1, 2}) {
        const std::string before = rows[row].value;
        Browse(row);
        EXPECT_EQ(list.Item(row)->value, before);
        EXPECT_TRUE(BrowseButton()->isVisible());
    }
    EXPECT_TRUE(edits.empty());
    // "blue" is not RGB text, so the colour dialog starts from black.
    SetValue(0, "blue");
    Browse(0);
    EXPECT_EQ(dialogs->askedColour, (RgbColour{0, 0, 0}));
}

// A kind the list does not know still shows the button, which opens nothing.
TEST_F(PropertyListBrowse, RowOfAnUnknownEditorShowsTheButtonThatOpensNoDialog) {
    dialogs->colour = RgbColour{1, 2, 3};
    dialogs->face = "DejaVu Serif";
    dialogs->file = "/tmp/other.gif";
    Browse(4);
    EXPECT_FALSE(dialogs->askedColour);
    EXPECT_EQ(dialogs->fontAsked, 0);
    EXPECT_FALSE(dialogs->askedFolder);
    EXPECT_EQ(list.Item(4)->value, "top");
    EXPECT_TRUE(edits.empty());
    EXPECT_TRUE(BrowseButton()->isVisible());
}

}  // namespace
