// A DVD title chosen through the window's dvd button and its dialog, then
// converted and played by the real engine from the authored test disc
// registered as drive E.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "DvdFixture.h"
#include "MediaFixtures.h"
#include "PlayingWindowTest.h"
#include "platform/DriveTable.h"
#include "ui/DvdDialog.h"
#include "engine/ConversionState.h"
#include "ui/FileListModel.h"

namespace {

namespace fs = std::filesystem;
using Facts = testing_support::DvdFixtureFacts;
using window_testing::BoxAnswerer;
using window_testing::WaitUntil;

// Control ids passed to Dispatch; kTitleBox is also the object name of the dialog's title box,
// which is found by QString::number below.
constexpr int kDvd = 1012, kConvert = 1010;
constexpr int kTitleBox = 1038;

// While it lives, answers the DVD dialog when it shows: picks title
// `title` (1-based) with the keyboard and presses OK. A timer does the
// looking, so it also runs inside the dialog's own loop.
class DvdDialogAnswerer {
public:
    // Polling every 20 ms starts at construction, so the answerer must exist before the call that
    // shows the dialog.
    explicit DvdDialogAnswerer(int title) : title_(title) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerShownDialog(); });
        poll_.start(20);
    }

    bool Answered() const { return answered_; }
    // The title box's entries as the dialog showed them.
    const QStringList& Titles() const { return titles_; }

private:
    // Only the first visible DvdDialog gets an answer; answered_ stays true for the answerer's
    // life, so later ticks and later dialogs are left alone.
    void AnswerShownDialog() {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<ui::DvdDialog*>(widget);
            if (!dialog || !dialog->isVisible() || answered_) continue;
            answered_ = true;
            QComboBox* titles = dialog->findChild<QComboBox*>(QString::number(kTitleBox));
            // The entries are recorded before any key press, so Titles() gives the list as first
            // shown, or stays empty when no title box is found.
            for (int i = 0; titles && i < titles->count(); ++i) titles_ << titles->itemText(i);
            if (titles) {
                titles->setFocus();
                // Each Down press moves one entry: for title 2 from index 0, one press reaches
                // index 1; a title past the end stops at the last entry.
                while (titles->currentIndex() < title_ - 1 && titles->currentIndex() + 1 < titles->count())
                    QTest::keyClick(titles, Qt::Key_Down);
            }
            for (QPushButton* button : dialog->findChildren<QPushButton*>())
                if (button->text() == "OK") QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    }

    int title_;
    bool answered_ = false;
    QStringList titles_;
    QTimer poll_;
};

class DvdTitleTest : public window_preview::PlayingWindowTest {
protected:
    // The base SetUp may skip the test, and a skip inside it only returns from that call, so
    // IsSkipped is checked before going on.
    void SetUp() override {
        PlayingWindowTest::SetUp();
        if (IsSkipped()) return;
        const std::string disc = testing_support::DvdFixtureFolder();
        ASSERT_FALSE(disc.empty());
        // The test disc is registered as drive E; with another optical drive present, DriveTable
        // holds more than one entry and the test is skipped.
        environment.Set("ZELVANE_DVD_DRIVES", "E=" + disc);
        if (platform::DriveTable().size() != 1) GTEST_SKIP() << "this machine has optical drives of its own";
    }

    // dvd, title `title` and OK in the dialog; the title box's entries.
    QStringList AddTitle(int title) {
        DvdDialogAnswerer dialog(title);
        EXPECT_TRUE(Window().Dispatch(kDvd));
        // This is checked after Dispatch returns, so the dialog must have shown and been answered
        // within that call.
        EXPECT_TRUE(dialog.Answered());
        return dialog.Titles();
    }
};

TEST_F(DvdTitleTest, TheChosenTitleBecomesARowAndConvertsToMp4) {
    // Every box is answered Ok, and its text feeds the failure message of the row check.
    BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    EXPECT_EQ(AddTitle(2), (QStringList{"1", "2"}));
    ASSERT_EQ(Rows(), 1) << boxes.Texts().join('\n').toStdString();
    EXPECT_EQ(Cell(0, ui::FileListModel::kSourceColumn), "DVD_DRIVE_E");
    const model::Job& job = Window().Session().Jobs().At(0);
    EXPECT_EQ(job.dvdTitle, 2);
    EXPECT_NEAR(job.duration, Facts::kTitle2Seconds, 0.5);

    ASSERT_TRUE(Window().Dispatch(kConvert));
    // Waits up to 240 s for the Complete! box, then WaitForRunEnd for the rest of the run; the box
    // text must not mention a failure.
    ASSERT_TRUE(WaitUntil([&] { return !boxes.StartingWith("Complete!").isEmpty(); }, 240));
    ASSERT_TRUE(WaitForRunEnd());
    const QString end = boxes.StartingWith("Complete!");
    EXPECT_FALSE(end.contains("failed")) << end.toStdString();

    const fs::path converted = job.outputPath;
    EXPECT_EQ(converted.extension(), ".mp4");
    ASSERT_TRUE(fs::exists(converted)) << converted;
    // equivalent compares the folders as files, so two different spellings of the same output
    // folder still match.
    EXPECT_TRUE(fs::equivalent(converted.parent_path(), output.Path())) << converted;
    const testing_support::MediaFacts facts = testing_support::Probe(converted);
    ASSERT_TRUE(facts.video);
    EXPECT_NEAR(facts.duration, Facts::kTitle2Seconds, 0.5);
}

TEST_F(DvdTitleTest, TheChosenTitlePlaysInThePlayerWindow) {
    AddTitle(2);
    ASSERT_EQ(Rows(), 1);
    ClickRow(0);
    ClickPlay();
    ASSERT_TRUE(engine::IsEngineRunning());
    const std::vector<std::string> engines = window_preview::RunningEngineCommandLines();
    ASSERT_EQ(engines.size(), 1u);
    EXPECT_NE(engines.front().find("-dvd-device E:\\ dvd://2 "), std::string::npos) << engines.front();
    EXPECT_TRUE(WaitUntil([this] { return ShowsVideo(); }, 30));

    ASSERT_TRUE(Window().Dispatch(window_preview::kStopPlaying));
    EXPECT_FALSE(engine::IsEngineRunning());
    EXPECT_TRUE(PlayLook());
}

}  // namespace
