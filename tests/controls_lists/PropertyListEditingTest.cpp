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
using model::kComboProperty;
using model::kEditProperty;
using Messages = std::vector<int>;
using Entries = std::vector<std::string>;

class PropertyListEditing : public testing_support::PropertyListFixture {
protected:
    void SetUp() override {
        Show({
            {"Clip video", "no", kComboProperty, "no|yes|", 1},
            {"Start time", "00:00:00.00", kEditProperty, "", 0},
            {"End time", "00:02:00.00", kEditProperty, "", 0},
            {"Output format", "mp4", kComboProperty, "mp4|mp3|", 1},
            {"Split", "no", kComboProperty, "no|100M|", 0},
            {"Video bitrate", "768", kComboProperty, "512|1200|1500|2500|", 0},
            {"Audio codec", "aac", kComboProperty, "AAC|", 1},
            {"Audio sample", "8|16|24|", kComboProperty, "8|16|24|", 1},
        });
    }

    // Picks the next choice with the keyboard, as a user would.
    void PickNext() { QTest::keyClick(Combo(), Qt::Key_Down); }
};

TEST_F(PropertyListEditing, ComboHoldsTheChoicesBeforeEachBarAndSelectsTheValueWhateverItsCase) {
    rows[7].value = "16";
    ClickValue(7);
    ASSERT_TRUE(Combo());
    EXPECT_EQ(ComboEntries(), (Entries{"8", "16", "24"}));
    EXPECT_EQ(Combo()->currentIndex(), 1);

    ClickValue(6);
    EXPECT_EQ(ComboEntries(), (Entries{"AAC"}));
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_TRUE(Combo()->isVisible());
    EXPECT_TRUE(Combo()->hasFocus());
    EXPECT_EQ(Combo()->geometry(), QRect(list.SplitterPosition(), 120, list.viewport()->width() - list.SplitterPosition(), 20));
}

TEST_F(PropertyListEditing, ListOnlyComboCannotBeTypedInAndShowsNoValueOutsideItsChoices) {
    rows[3].value = "avi";
    ClickValue(3);
    EXPECT_FALSE(Combo()->isEditable());
    EXPECT_EQ(Combo()->currentIndex(), -1);
    EXPECT_EQ(Combo()->currentText(), "");
}

TEST_F(PropertyListEditing, EditableComboShowsAValueOutsideItsChoicesAsItsText) {
    rows[5].value = "900";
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
        parent.received.clear();
        parent.watched = &rows[c.row];
        ClickValue(c.row);
        PickNext();
        EXPECT_EQ(rows[c.row].value, c.picked);
        EXPECT_EQ(parent.Messages(), c.messages) << rows[c.row].name;
        for (const auto& received : parent.received) EXPECT_EQ(received.watchedValue, c.picked);
    }
}

TEST_F(PropertyListEditing, TypingIntoAnEditableComboStoresEachKeystrokeAndPostsAChange) {
    parent.watched = &rows[5];
    ClickValue(5);
    Combo()->lineEdit()->selectAll();
    QTest::keyClicks(Combo(), "64");
    EXPECT_EQ(rows[5].value, "64");
    EXPECT_EQ(parent.Messages(), (Messages{MSG_PROPERTY_CHANGED, MSG_PROPERTY_CHANGED}));
    EXPECT_EQ(parent.received[0].watchedValue, "64");  // delivered after both keys: the record holds the last text

    QTest::keyClick(Combo(), Qt::Key_Return);
    EXPECT_EQ(ComboEntries(), (Entries{"512", "1200", "1500", "2500"}));
    EXPECT_EQ(rows[5].value, "64");
}

TEST_F(PropertyListEditing, EditBoxStoresTheTextAsTypedAndPostsOnlyCompleteClipTimes) {
    struct Case {
        int row;
        const char* typed;
        int clipTimeMessages;
    };
    const Case cases[] = {
        {1, " 00:01:02.50 ", 2},  // complete after the last digit and again after the blank
        {2, "00:01:02.50", 1},
        {1, "00:01:02.5", 0},
        {2, "00-01-02.50", 0},
    };
    for (const Case& c : cases) {
        rows[c.row].value.clear();
        parent.received.clear();
        ClickValue(c.row);
        ASSERT_TRUE(EditBox());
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

TEST_F(PropertyListEditing, OpeningTheEditorOnACompleteTimePostsNothing) {
    ClickValue(1);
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
        ASSERT_TRUE(Combo()->view()->isVisible()) << rows[row].name;
        EXPECT_TRUE(Combo()->isVisible()) << rows[row].name;

        QAbstractItemView& view = *Combo()->view();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(view.model()->index(1, 0)).center());
        QApplication::processEvents();
        EXPECT_EQ(rows[row].value, Combo()->itemText(1).toStdString()) << rows[row].name;
        EXPECT_TRUE(Combo()->isVisible()) << rows[row].name;
    }
}

TEST_F(PropertyListEditing, EditorsCloseWhenTheyLoseTheFocus) {
    ClickValue(3);
    ASSERT_TRUE(Combo()->isVisible());
    ClickValue(1);
    EXPECT_FALSE(Combo()->isVisible());
    ASSERT_TRUE(EditBox()->isVisible());
    list.setFocus();
    EXPECT_FALSE(EditBox()->isVisible());
}

TEST_F(PropertyListEditing, KeyboardSelectionOpensTheEditorOnTheRowLastClicked) {
    EXPECT_EQ(list.EditRow(), 1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_TRUE(EditBox());
    EXPECT_EQ(EditBox()->y(), 20);

    ClickValue(3);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentRow(), 4);
    EXPECT_EQ(list.EditRow(), 3);
    EXPECT_TRUE(Combo()->hasFocus());
    EXPECT_EQ(Combo()->y(), 60);
    EXPECT_EQ(ComboEntries(), (Entries{"mp4", "mp3"}));
}

TEST_F(PropertyListEditing, EditorNeverOutlivesTheRowsItWasOpenedOver) {
    ClickValue(5);
    ASSERT_TRUE(Combo()->isVisible());
    list.clear();
    EXPECT_FALSE(Combo()->isVisible());

    // The clicked row is gone: a keyboard selection opens nothing.
    model::PropertyItem only{"Clip video", "no", kComboProperty, "no|yes|", 1};
    list.AddItem(&only);
    list.setFocus();
    list.setCurrentRow(0);
    QTest::keyClick(&list, Qt::Key_Up);
    QTest::keyClick(&list, Qt::Key_End);
    EXPECT_FALSE(Combo()->isVisible());
    EXPECT_EQ(only.value, "no");
}

TEST_F(PropertyListEditing, ScrollingByTheUserClosesTheCombo) {
    std::deque<model::PropertyItem> more(30, model::PropertyItem{"Audio volume", "100", kComboProperty, "100|", 0});
    for (model::PropertyItem& row : more) list.AddItem(&row);
    ClickValue(4);
    ASSERT_TRUE(Combo()->isVisible());
    list.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_FALSE(Combo()->isVisible());
    EXPECT_TRUE(list.hasFocus());

    ClickValue(2);
    ASSERT_TRUE(Combo()->isVisible());
    const QPoint point(20, 20);
    QWheelEvent wheel(point, list.viewport()->mapToGlobal(point), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list.viewport(), &wheel);
    EXPECT_FALSE(Combo()->isVisible());
}

}  // namespace
