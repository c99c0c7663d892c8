// Editing values in place: which editor opens on which row, the combo's
// choices, the values stored and the messages posted for each change.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include "PropertyListFixture.h"

namespace {

using controls::MSG_CLIP_TIME_CHANGED;
using controls::MSG_CLIP_VIDEO_CHANGED;
using controls::MSG_OUTPUT_FORMAT_CHANGED;
using controls::MSG_PROPERTY_CHANGED;
using Editor = controls::PropertyEditor;
using Messages = std::vector<int>;
using Entries = std::vector<std::string>;

class PropertyListEditing : public testing_support::PropertyListFixture {
protected:
    void SetUp() override {
        // The last field true makes a list-only combo; false lets it be typed in. Row 6's value
        // "aac" differs in case from its only choice. Rows are 20 high, so row n's value is
        // clicked at y n × 20 + 10.
        Show({
            {"Clip video", "no", Editor::Combo, "no|yes|", true},
            {"Start time", "00:00:00.00", Editor::Edit, "", false},
            {"End time", "00:02:00.00", Editor::Edit, "", false},
            {"Output format", "mp4", Editor::Combo, "mp4|mp3|", true},
            {"Split", "no", Editor::Combo, "no|100M|", false},
            {"Video bitrate", "768", Editor::Combo, "512|1200|1500|2500|", false},
            {"Audio codec", "aac", Editor::Combo, "AAC|", true},
            {"Audio sample", "8|16|24|", Editor::Combo, "8|16|24|", true},
        });
    }

    // Picks the next choice with the keyboard, as a user would.
    void PickNext() { QTest::keyClick(Combo(), Qt::Key_Down); }
};

TEST_F(PropertyListEditing, ComboHoldsTheChoicesBeforeEachBarAndSelectsTheValueWhateverItsCase) {
    // "16" is the second of "8|16|24|". Then "aac" finds "AAC" at index 0 despite the case.
    SetValue(7, "16");
    ClickValue(7);
    ASSERT_TRUE(Combo());
    EXPECT_EQ(ComboEntries(), (Entries{"8", "16", "24"}));
    EXPECT_EQ(Combo()->currentIndex(), 1);

    ClickValue(6);
    EXPECT_EQ(ComboEntries(), (Entries{"AAC"}));
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_TRUE(Combo()->isVisible());
    EXPECT_TRUE(Combo()->hasFocus());
    // Row 6 starts at 6 × 20 = 120. The combo spans the value cell at the full row height of 20,
    // where the edit box uses 17.
    EXPECT_EQ(Combo()->geometry(), QRect(list.SplitterPosition(), 120, list.viewport()->width() - list.SplitterPosition(), 20));
}

TEST_F(PropertyListEditing, ListOnlyComboCannotBeTypedInAndShowsNoValueOutsideItsChoices) {
    // "avi" is not among "mp4|mp3|", so the list-only combo selects nothing and shows no text.
    SetValue(3, "avi");
    ClickValue(3);
    EXPECT_FALSE(Combo()->isEditable());
    EXPECT_EQ(Combo()->currentIndex(), -1);
    EXPECT_EQ(Combo()->currentText(), "");
}

TEST_F(PropertyListEditing, EditableComboShowsAValueOutsideItsChoicesAsItsText) {
    SetValue(5, "900");
    ClickValue(5);
    EXPECT_TRUE(Combo()->isEditable());
    EXPECT_EQ(Combo()->currentIndex(), -1);
    EXPECT_EQ(Combo()->currentText(), "900");
}

TEST_F(PropertyListEditing, PickedChoiceIsStoredBeforeTheMessagesArePostedInOrder) {
    struct Case {
        int row;
        std::string picked;
        Messages messages;
    };
    const Case cases[] = {
        {0, "yes", {MSG_CLIP_VIDEO_CHANGED, MSG_PROPERTY_CHANGED}},
        {3, "mp3", {MSG_OUTPUT_FORMAT_CHANGED, MSG_PROPERTY_CHANGED}},
        {4, "100M", {MSG_PROPERTY_CHANGED}},
    };
    for (const Case& c : cases) {
        // Messages are posted, and Messages() delivers them. The watched value seen on delivery
        // proves the row was written first.
        parent.received.clear();
        parent.watched = &rows[c.row];
        ClickValue(c.row);
        // Down moves from index 0 to index 1: "no" to "yes", "mp4" to "mp3", "no" to "100M".
        PickNext();
        EXPECT_EQ(rows[c.row].value, c.picked);
        EXPECT_EQ(list.Item(c.row)->value, c.picked);
        // Row 0 and row 3 post their own message before the general one; "Split" posts only the
        // general one.
        EXPECT_EQ(parent.Messages(), c.messages) << rows[c.row].caption;
        for (const auto& received : parent.received) EXPECT_EQ(received.watchedValue, c.picked);
    }
}

TEST_F(PropertyListEditing, TypingIntoAnEditableComboStoresEachKeystrokeAndPostsAChange) {
    parent.watched = &rows[5];
    ClickValue(5);
    Combo()->lineEdit()->selectAll();
    QTest::keyClicks(Combo(), "64");
    EXPECT_EQ(rows[5].value, "64");
    // Each key fires ValueEdited and posts a change, so the two keys give "6" then "64".
    EXPECT_EQ(edits, (Edits{{5, "6"}, {5, "64"}}));
    EXPECT_EQ(parent.Messages(), (Messages{MSG_PROPERTY_CHANGED, MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(parent.received[0].watchedValue, "64");  // delivered after both keys: the record holds the last text

    // Return neither adds the typed text to the choices nor changes the stored value.
    QTest::keyClick(Combo(), Qt::Key_Return);
    EXPECT_EQ(ComboEntries(), (Entries{"512", "1200", "1500", "2500"}));
    EXPECT_EQ(rows[5].value, "64");
}

TEST_F(PropertyListEditing, EditBoxStoresTheTextAsTypedAndPostsEveryClipTimeKeystroke) {
    struct Case {
        int row;
        const char* typed;
        int clipTimeMessages;
    };
    // One clip-time message is posted per key, with no check of the format. " 00:01:02.50 " is 13
    // characters and gives 13 messages, and "00-01-02.50" still gives 11.
    const Case cases[] = {
        {1, " 00:01:02.50 ", 13},
        {2, "00:01:02.50", 11},
        {1, "00:01:02.5", 10},
        {2, "00-01-02.50", 11},
    };
    for (const Case& c : cases) {
        // Emptying the row first makes each stored value equal the keys typed so far.
        SetValue(c.row, "");
        parent.received.clear();
        ClickValue(c.row);
        ASSERT_TRUE(EditBox());
        // The edit box sits at y row × 20, over the value cell, and is 17 high.
        EXPECT_EQ(EditBox()->geometry(), QRect(list.SplitterPosition(), c.row * 20, list.viewport()->width() - list.SplitterPosition(), 17));
        std::string typed;
        for (const char key : std::string(c.typed)) {
            QTest::keyClick(EditBox(), key);
            typed += key;
            EXPECT_EQ(rows[c.row].value, typed);
        }
        EXPECT_EQ(parent.Messages(), Messages(c.clipTimeMessages, MSG_CLIP_TIME_CHANGED)) << c.typed;
    }
}

// The caller puts its own value into the row while the user types (a clip
// time taken up by the window): the edit box stays open with the typed text.
TEST_F(PropertyListEditing, ReplacingTheEditedRowLeavesTheOpenEditorAlone) {
    ClickValue(1);
    ASSERT_TRUE(EditBox());
    EditBox()->selectAll();
    QTest::keyClicks(EditBox(), "00:00:05.00");
    edits.clear();

    // SetItem changes the stored value only. It leaves the typed text in the box and fires no
    // ValueEdited.
    list.SetItem(1, {"Start time", "00:00:06.00", Editor::Edit, "", false});
    EXPECT_EQ(list.Item(1)->value, "00:00:06.00");
    EXPECT_TRUE(EditBox()->isVisible());
    EXPECT_TRUE(EditBox()->hasFocus());
    EXPECT_EQ(EditBox()->text(), "00:00:05.00");
    EXPECT_TRUE(edits.empty());

    QTest::keyClick(EditBox(), Qt::Key_Backspace);
    // The next key stores the box's text, not the value SetItem put in: "00:00:05.00" with its
    // last character removed.
    EXPECT_EQ(list.Item(1)->value, "00:00:05.0");
    EXPECT_EQ(edits, (Edits{{1, "00:00:05.0"}}));
}

TEST_F(PropertyListEditing, OpeningTheEditorOnACompleteTimePostsNothing) {
    ClickValue(1);
    // Opening the box posts nothing; only keys typed into it do.
    ClickValue(2);
    EXPECT_TRUE(parent.Messages().empty());
    EXPECT_EQ(EditBox()->text(), "00:02:00.00");
}

// The drop-down list takes the focus from the combo while it is open: the
// combo stays, and a click on a choice picks it.
TEST_F(PropertyListEditing, ComboDropDownOpensAndAClickedChoiceIsPicked) {
    for (int row : {3, 4}) {
        ClickValue(row);
        Combo()->showPopup();
        QApplication::processEvents();
        // The combo keeps its place while its list is shown and takes no focus-loss close.
        ASSERT_TRUE(Combo()->view()->isVisible()) << rows[row].caption;
        EXPECT_TRUE(Combo()->isVisible()) << rows[row].caption;

        QAbstractItemView& view = *Combo()->view();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(1, 0)).center());
        QApplication::processEvents();
        // A click on item 1 stores that choice, and the combo stays open afterwards.
        EXPECT_EQ(rows[row].value, Combo()->itemText(1).toStdString()) << rows[row].caption;
        EXPECT_TRUE(Combo()->isVisible()) << rows[row].caption;
    }
}

TEST_F(PropertyListEditing, EditorsCloseWhenTheyLoseTheFocus) {
    ClickValue(3);
    ASSERT_TRUE(Combo()->isVisible());
    // A click on another row moves the focus to its editor, which closes the combo. Focus on the
    // list closes the edit box.
    ClickValue(1);
    EXPECT_FALSE(Combo()->isVisible());
    ASSERT_TRUE(EditBox()->isVisible());
    list.setFocus();
    EXPECT_FALSE(EditBox()->isVisible());
}

TEST_F(PropertyListEditing, KeyboardSelectionOpensTheEditorOnTheRowLastClicked) {
    // Before any click, the edit row is 1, so Down opens the edit box at y 20.
    EXPECT_EQ(list.EditRow(), 1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_TRUE(EditBox());
    EXPECT_EQ(EditBox()->y(), 20);

    ClickValue(3);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    // The current row moves to 4, but the editor still opens on row 3, the row last clicked: y 60,
    // with that row's choices.
    EXPECT_EQ(list.currentRow(), 4);
    EXPECT_EQ(list.EditRow(), 3);
    EXPECT_TRUE(Combo()->hasFocus());
    EXPECT_EQ(Combo()->y(), 60);
    EXPECT_EQ(ComboEntries(), (Entries{"mp4", "mp3"}));
}

TEST_F(PropertyListEditing, EditorNeverOutlivesTheRowsItWasOpenedOver) {
    ClickValue(5);
    ASSERT_TRUE(Combo()->isVisible());
    // clear() closes the editor along with the rows it covered.
    list.clear();
    EXPECT_FALSE(Combo()->isVisible());

    // The clicked row is gone: a keyboard selection opens nothing.
    list.AddItem({"Clip video", "no", Editor::Combo, "no|yes|", true});
    list.setFocus();
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_FALSE(Combo()->isVisible());
    EXPECT_EQ(list.Item(0)->value, "no");
    EXPECT_TRUE(edits.empty());
}

TEST_F(PropertyListEditing, ScrollingByTheUserClosesTheCombo) {
    // The 30 extra rows make the list taller than its viewport so it can scroll.
    for (int extra = 0; extra < 30; ++extra) list.AddItem({"Audio volume", "100", Editor::Combo, "100|", false});
    ClickValue(4);
    ASSERT_TRUE(Combo()->isVisible());
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A scroll step closes the combo and gives the focus back to the list.
    EXPECT_FALSE(Combo()->isVisible());
    EXPECT_TRUE(list.hasFocus());

    // After the scroll, a combo row lies under the point clicked for row 2.
    ClickValue(2);
    ASSERT_TRUE(Combo()->isVisible());
    const QPoint point(20, 20);
    // A wheel turn of -120 over the viewport also closes the combo.
    QWheelEvent wheel(point, list.viewport()->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
    EXPECT_FALSE(Combo()->isVisible());
}

}  // namespace
