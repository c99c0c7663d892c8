// The DVD dialog with the real engine identifying the authored test disc,
// registered as drive E (or chosen as a disc image).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "DvdFixture.h"
#include "KestravaExchange.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "platform/DriveTable.h"
#include "ui/DvdDialog.h"

namespace {

using Facts = testing_support::DvdFixtureFacts;

// Collects a combo box's entry texts in order, so a whole box can be compared at once.
QStringList Entries(const QComboBox* box) {
    QStringList entries;
    for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
    return entries;
}

class DvdDialogTest : public testing::Test {
protected:
    void SetUp() override {
        // The authored disc folder; an empty path fails the test before any environment is set.
        disc_ = testing_support::DvdFixtureFolder();
        ASSERT_FALSE(disc_.empty());
        // Points the dialog at the test engine and a temporary home folder; the second test reads
        // the chosen title's record back from that folder.
        environment_.Set("ZELVANE_ENGINE", KESTRAVA_PATH).Set("ZELVANE_HOME", home_.Path());
    }

    // Boxes are found by object name, which is the id written in decimal.
    QComboBox* Box(int id) { return dialog_.findChild<QComboBox*>(QString::number(id)); }

    // The user picks entry `position` of a box with the keyboard.
    void Pick(int id, int position) {
        QComboBox* box = Box(id);
        // Focus sends the key presses to this box, so each step reaches the dialog as a user
        // change, one entry at a time.
        box->setFocus();
        while (box->currentIndex() < position) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > position) QTest::keyClick(box, Qt::Key_Up);
    }

    void ClickOk() {
        // Clicks each push button whose text is exactly "OK".
        for (QPushButton* button : dialog_.findChildren<QPushButton*>())
            if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
    }

    std::string disc_;
    testing_support::TempFolder home_;
    testing_support::ScopedEnvironment environment_;
    // Texts the dialog passes to its message callback; staying empty means the dialog reported
    // nothing.
    std::vector<std::string> messages_;
    // Declared after messages_, so the callback's target already exists when the dialog is built.
    ui::DvdDialog dialog_{nullptr, [this](const std::string& text) { messages_.push_back(text); }};
};

TEST_F(DvdDialogTest, OneDriveOpensWithTitleOneAndAllItsChapters) {
    // Registers the fixture folder as drive E through the environment.
    environment_.Set("ZELVANE_DVD_DRIVES", "E=" + disc_);
    // Real optical drives would add entries to the drive box, so such machines skip this test.
    if (platform::DriveTable().size() != 1) GTEST_SKIP() << "this machine has optical drives of its own";
    dialog_.Open();
    dialog_.show();

    EXPECT_EQ(Entries(Box(1037)), QStringList{"E:\\"});
    EXPECT_EQ(Box(1037)->currentIndex(), 0);
    EXPECT_EQ(Entries(Box(1038)), (QStringList{"1", "2"}));
    EXPECT_EQ(Box(1038)->currentIndex(), 0);
    EXPECT_EQ(Entries(Box(1039)), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Entries(Box(1040)), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(Box(1039)->currentIndex(), 0);
    // The last-chapter box starts on title 1's final chapter, which chooses the whole title.
    EXPECT_EQ(Box(1040)->currentIndex(), Facts::kTitle1Chapters - 1);
    EXPECT_EQ(Entries(Box(1041)), (QStringList{"0:de", "none"}));
    EXPECT_EQ(Entries(Box(1042)), (QStringList{"0:en(ac3)", "1:fr(ac3)", "none"}));
    EXPECT_EQ(Entries(Box(1043)), (QStringList{"default", "stereo", "left channel", "right channel"}));
    EXPECT_EQ(Box(1043)->currentIndex(), 0);
    EXPECT_TRUE(messages_.empty());
}

TEST_F(DvdDialogTest, SecondTitleRefillsTheBoxesAndOkReturnsIt) {
    environment_.Set("ZELVANE_DVD_DRIVES", "E=" + disc_);
    if (platform::DriveTable().size() != 1) GTEST_SKIP() << "this machine has optical drives of its own";
    dialog_.Open();
    dialog_.show();
    // Title position 1 is title 2.
    Pick(1038, 1);

    EXPECT_EQ(Entries(Box(1038)), (QStringList{"1", "2"}));
    EXPECT_EQ(Box(1038)->currentIndex(), 1);
    // Title 2 lists a single chapter, so the last-chapter box sits at position 0, like the first.
    EXPECT_EQ(Entries(Box(1039)), QStringList{"1"});
    EXPECT_EQ(Box(1040)->currentIndex(), 0);

    Pick(1041, Box(1041)->count() - 1);   // "none"
    // Audio channel entry 3.
    Pick(1043, 3);
    ClickOk();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    const model::DvdSelection& selection = dialog_.Selection();
    EXPECT_EQ(selection.driveRoot, "E:\\");
    EXPECT_EQ(selection.titleNumber, 2);
    EXPECT_EQ(selection.firstChapter, 1);
    // Chapters come back 1-based, so the last chapter equals title 2's chapter count.
    EXPECT_EQ(selection.lastChapter, Facts::kTitle2Chapters);
    EXPECT_EQ(selection.subtitlePosition, -1);
    // The audio stream's id on the fixture disc, not its position in the box.
    EXPECT_EQ(selection.audioStreamId, 128);
    EXPECT_EQ(selection.audioChannelPosition, 3);

    // The caller reads the chosen title's record from the exchange folder.
    const auto info = testing_support::ReadEngineVideoInfo(home_.Path());
    ASSERT_TRUE(info);
    // The record must be title 2's, matched by its length within half a second.
    EXPECT_NEAR(info->duration, Facts::kTitle2Seconds, 0.5);
}

TEST_F(DvdDialogTest, WithoutDrivesADiscFolderCanStillBeChosen) {
    environment_.Unset("ZELVANE_DVD_DRIVES");
    // Any real drive would fill the drive box, so this test skips on such machines.
    if (!platform::DriveTable().empty()) GTEST_SKIP() << "this machine has optical drives of its own";
    dialog_.Open();
    EXPECT_TRUE(messages_.empty()) << "no box before the dialog";
    // With no drive, the note is set and the drive box stays empty.
    EXPECT_EQ(dialog_.DriveNote(), "No CD/DVD drive exists.");
    EXPECT_EQ(Box(1037)->count(), 0);

    // Choosing the IFO file inside VIDEO_TS adds the disc folder as a drive image.
    dialog_.ChooseDiscImage(QString::fromStdString(disc_ + "/VIDEO_TS/VIDEO_TS.IFO"));
    const QString name = QString::fromStdString(std::filesystem::path(disc_).filename().string());
    EXPECT_EQ(Entries(Box(1037)), QStringList{"Z:\\ " + name});
    EXPECT_EQ(dialog_.DriveNote(), "") << "a chosen disc image is a drive";
    EXPECT_EQ(Entries(Box(1038)), (QStringList{"1", "2"}));
    ClickOk();
    EXPECT_EQ(dialog_.Selection().driveRoot, "Z:\\");
    // With no chapter picked, the selection covers all of title 1.
    EXPECT_EQ(dialog_.Selection().lastChapter, Facts::kTitle1Chapters);
}

TEST_F(DvdDialogTest, OkWithoutAnyDriveGivesNothingToAdd) {
    environment_.Unset("ZELVANE_DVD_DRIVES");
    if (!platform::DriveTable().empty()) GTEST_SKIP() << "this machine has optical drives of its own";
    dialog_.Open();
    // OK is still accepted with no drive, but the empty root gives the caller nothing to add.
    ClickOk();
    EXPECT_EQ(dialog_.result(), QDialog::Accepted);
    EXPECT_EQ(dialog_.Selection().driveRoot, "");
}

}  // namespace
