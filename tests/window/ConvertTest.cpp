// Converting from the window: the run to its end, Stop, the guard, and
// closing the window in the middle of a run.
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <thread>

#include "FileText.h"
#include "WindowFixture.h"
#include "controls/GradientProgressBar.h"
#include "controls/PropertyMessages.h"
#include "model/ProfileRows.h"
#include "ui/FileListModel.h"
#include "ui/FileListView.h"

namespace {

namespace fs = std::filesystem;
using window_testing::BoxAnswerer;
using window_testing::WaitUntil;

// The box text that every refused list command shows during a run; the test counts its copies.
constexpr char kRefusal[] = "Please stop converting the videos and then add files to the list.";

// Answers every message box with Ok, so the run's boxes do not block the test.
QMessageBox::StandardButton AlwaysOk(const QString&) { return QMessageBox::Ok; }

class ConvertTest : public window_testing::WindowTest {
protected:
    bool EngineWaiting() const { return fs::exists(home / "engine_waiting.txt"); }

    // The tooltip the list shows over the ID cell of `row`.
    QString IdCellTooltip(int row) {
        // Sends a tooltip help event at the centre of the ID cell to the viewport, as hovering the
        // mouse there does, and then reads the text that QToolTip shows.
        ui::FileListView& list = *Controls().fileList;
        const QPoint place = list.visualRect(list.model()->index(row, ui::FileListModel::kIdColumn)).center();
        QHelpEvent help(QEvent::ToolTip, place, list.viewport()->mapToGlobal(place));
        QApplication::sendEvent(list.viewport(), &help);
        return QToolTip::text();
    }
};

TEST_F(ConvertTest, ARunWithAFailureEndsWithCountsAndTheBarsAreEmptyBeforeAndAfter) {
    BoxAnswerer boxes(AlwaysOk);
    const std::string good = Source("good.avi", 4), bad = Source("bad.avi", 4), other = Source("other.avi", 2);
    ASSERT_EQ(Add({good, bad, other}), 3);
    // The fake engine is told to fail bad.avi, so one of the three Jobs fails.
    Script({"fail bad.avi"});
    // Both progress bars start at zero before the run.
    EXPECT_EQ(Controls().jobProgress->value(), 0);
    EXPECT_EQ(Controls().runProgress->value(), 0);

    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([&] { return !boxes.StartingWith("Finished: ").isEmpty(); }, 120));
    ASSERT_TRUE(WaitForRunEnd());
    // Lets the updates queued at the end of the run reach the widgets before they are checked.
    QApplication::processEvents();

    const QString end = boxes.StartingWith("Finished: ");
    // Three sources with one scripted failure give "2 converted, 1 failed", and only the failed
    // path is listed.
    EXPECT_TRUE(end.startsWith("Finished: 2 converted, 1 failed\n\n")) << end.toStdString();
    EXPECT_TRUE(end.contains(QString::fromStdString(bad) + ": failed")) << end.toStdString();
    EXPECT_FALSE(end.contains(QString::fromStdString(good))) << end.toStdString();
    EXPECT_FALSE(end.contains(QString::fromStdString(other))) << end.toStdString();
    // A run with a failure shows the "Finished" box instead of "Complete!".
    EXPECT_TRUE(boxes.StartingWith("Complete!").isEmpty());
    // The end box was closed: both bars are empty again.
    EXPECT_EQ(Controls().jobProgress->value(), 0);
    EXPECT_EQ(Controls().runProgress->value(), 0);
    EXPECT_TRUE(fs::exists(output / "good.mp4"));
    EXPECT_TRUE(fs::exists(output / "other.mp4"));
    EXPECT_FALSE(fs::exists(output / "bad.mp4"));
    // The shutdown box is unchecked, so the power control gets no request.
    EXPECT_EQ(power.requests, 0);
}

// Convert starts no run while a typed value is marked, and names it.
TEST_F(ConvertTest, AMarkedValueKeepsTheRunFromStartingAndIsNamed) {
    BoxAnswerer boxes(AlwaysOk);
    ASSERT_EQ(Add({Source("a.avi", 2), Source("typed.avi", 2)}), 2);
    Controls().fileList->SelectRow(1);
    // Writes the bad value straight into the panel row and then sends the property-changed event,
    // as the panel would, so the window copies it into Job 1.
    Window().Session().Panel().rows[model::kVideoSizeRow].value = "abc";
    QEvent edited(static_cast<QEvent::Type>(controls::MSG_PROPERTY_CHANGED));
    QApplication::sendEvent(&Window(), &edited);
    ASSERT_EQ(Window().Session().Jobs().At(1).videoSize, "abc");

    ASSERT_TRUE(Window().Dispatch(1010));
    EXPECT_FALSE(Window().Session().Converting());
    const QString refusal = boxes.StartingWith("Please correct the marked values");
    // Row index 1 is named by its 1-based number, "2. typed.avi".
    EXPECT_TRUE(refusal.contains("2. typed.avi")) << boxes.Texts().join("|").toStdString();
    EXPECT_TRUE(refusal.contains("Video size \"abc\"")) << refusal.toStdString();
    EXPECT_FALSE(fs::exists(output / "a.mp4"));
}

TEST_F(ConvertTest, AnEmptyListIsNotConverted) {
    BoxAnswerer boxes(AlwaysOk);
    ASSERT_TRUE(Window().Dispatch(1010));
    // An empty list gives exactly one box and starts no engine.
    EXPECT_EQ(boxes.Texts(), QStringList{"Nothing to convert"});
    EXPECT_FALSE(Window().Session().Converting());
    EXPECT_TRUE(EngineRuns().empty());
}

TEST_F(ConvertTest, EachRowShowsItsStateWithTheReasonAsItsTooltip) {
    BoxAnswerer boxes(AlwaysOk);
    const std::string held = Source("held.avi", 30);
    ASSERT_EQ(Add({Source("done.avi", 2), Source("bad.avi", 2), held, Source("later.avi", 2)}), 4);
    // Row 1 fails and row 2 is held, so the run stops at row 2 while row 3 is still waiting.
    Script({"fail bad.avi", "hold held.avi"});
    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([this] { return EngineWaiting(); }, 60));
    QApplication::processEvents();

    const auto state = [this](int row) { return Window().RunRowStates().Describe(row); };
    EXPECT_EQ(state(0), "Converted");
    EXPECT_EQ(state(1), "Failed: has neither the picture nor the sound the output needs");
    EXPECT_TRUE(state(2).starts_with("Converting: ")) << state(2);
    EXPECT_EQ(state(3), "Waiting");
    // The ID cell's tooltip says it; the other columns keep their texts.
    EXPECT_EQ(IdCellTooltip(1), QString::fromStdString(state(1)));
    // The ID column keeps showing the row number "2"; only the tooltip carries the state.
    EXPECT_EQ(Cell(1, ui::FileListModel::kIdColumn), "2");

    Window().Dispatch(1011);   // Stop
    ASSERT_TRUE(WaitForRunEnd());
    QApplication::processEvents();
    // After Stop the held row names its incomplete output, and the row that was never reached goes
    // blank.
    EXPECT_TRUE(state(2).rfind("Stopped at ", 0) == 0) << state(2);
    EXPECT_NE(state(2).find("held (incomplete).mp4"), std::string::npos) << state(2);
    EXPECT_EQ(state(3), "");
    EXPECT_TRUE(fs::exists(output / "held (incomplete).mp4"));
    EXPECT_FALSE(fs::exists(output / "held.mp4"));
}

// Stands in for the desktop's file manager: keeps the addresses it is asked
// to open.
class FolderOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

TEST_F(ConvertTest, TheEndBoxOpensTheOutputFolderThroughTheDesktop) {
    FolderOpener opener;
    // Routes file: URLs to the opener's Open slot, so no real file manager is started.
    QDesktopServices::setUrlHandler("file", &opener, "Open");
    // Clicks the end box's second button.
    QTimer poll;
    // The end box is shown by the window's own code, so a timer firing from the event loop while
    // the box is open finds it and clicks its "Open Output Folder" button.
    QObject::connect(&poll, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (!box || !box->isVisible()) continue;
            for (QAbstractButton* button : box->buttons())
                if (button->text() == "Open Output Folder") button->click();
        }
    });
    poll.start(5);
    ASSERT_EQ(Add({Source("a.avi", 1)}), 1);
    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([&] { return !opener.opened.isEmpty(); }, 120));
    // Removes the handler before `opener` goes out of scope.
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(QString::fromStdString(Window().OutputFolder()))});
}

TEST_F(ConvertTest, TheShutdownBoxPowersOffThroughTheControlAtTheEnd) {
    BoxAnswerer boxes(AlwaysOk);
    ASSERT_EQ(Add({Source("a.avi", 1)}), 1);
    // With the box checked, the end of the run asks the power control exactly once.
    Controls().shutdownBox->setChecked(true);
    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([this] { return power.requests > 0; }, 120));
    ASSERT_TRUE(WaitForRunEnd());
    EXPECT_EQ(power.requests, 1);
}

TEST_F(ConvertTest, WhileConvertingTheListCommandsAreRefusedAndStopEndsTheRun) {
    BoxAnswerer boxes(AlwaysOk);
    const std::string held = Source("held.avi", 30), next = Source("next.avi", 2);
    ASSERT_EQ(Add({held, next}), 2);
    Script({"hold held.avi"});
    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([this] { return EngineWaiting(); }, 60));
    ASSERT_TRUE(Window().Session().Converting());

    // Add, Sub, Clear and "Video information..." refuse.
    int refusals = 0;
    // Each command first gets row 1 selected, so Sub and "Video information..." have a target, and
    // each one must add exactly one more refusal box.
    for (int command : {1007, 1008, 1009, 32791}) {
        Controls().fileList->SelectRow(1);
        ASSERT_TRUE(Window().Dispatch(command)) << command;
        EXPECT_EQ(boxes.Texts().count(kRefusal), ++refusals) << command;
    }
    EXPECT_EQ(Rows(), 2);

    // The stop button at the bottom stops as the one at the top does.
    ASSERT_TRUE(Window().Dispatch(1017));
    ASSERT_TRUE(WaitForRunEnd(60));
    // Stop ends the whole run, not only the held Job.
    EXPECT_FALSE(fs::exists(output / "next.mp4")) << "the Jobs after the stopped one are not converted";
    EXPECT_EQ(Rows(), 2);
    // Once stopped the list commands work again.
    ASSERT_TRUE(Window().Dispatch(1009));
    EXPECT_EQ(Rows(), 0);
}

TEST_F(ConvertTest, TwoJobsConvertAtOnceAndTheSpeedAndTimeLeftShowBesideTheBars) {
    BoxAnswerer boxes(AlwaysOk);
    // With two conversions at once, the second engine works under home/slot-2 with its own copy of
    // the script and its own waiting marker.
    Window().Session().SetConversionsAtOnce(2);
    fs::create_directories(home / "slot-2");
    const std::string a = Source("a.avi", 60), b = Source("b.avi", 60);
    ASSERT_EQ(Add({a, b}), 2);
    Script({"hold a.avi", "hold b.avi"});
    fs::copy_file(home / "fake_engine_script.txt", home / "slot-2" / "fake_engine_script.txt");
    ASSERT_TRUE(Window().Dispatch(1010));
    ASSERT_TRUE(WaitUntil([this] { return EngineWaiting() && fs::exists(home / "slot-2" / "engine_waiting.txt"); }, 60));
    // Both engines hold at half their Job: 60 media seconds over the wall
    // time, and the other 60 left.
    ASSERT_TRUE(WaitUntil([this] { return Controls().paceText->text().contains("real time  about"); }, 30))
        << Controls().paceText->text().toStdString();

    ASSERT_TRUE(Window().Dispatch(1011));
    ASSERT_TRUE(WaitForRunEnd(60));
    // The run's end needs no time left.
    EXPECT_TRUE(WaitUntil([this] { return Controls().paceText->text().isEmpty(); }, 10))
        << Controls().paceText->text().toStdString();
}

TEST_F(ConvertTest, ClosingWhileTheRunWaitsOnAQuestionEndsWithoutDeadlock) {
    // Makes the run ask before it replaces exists.mp4, which is written next.
    Window().Session().SetOverwriteRule(model::AskBeforeOverwrite);
    ASSERT_EQ(Add({Source("exists.avi", 2), Source("later.avi", 2)}), 2);
    testing_support::WriteText(output / "exists.mp4", "an older output");
    ASSERT_TRUE(Window().Dispatch(1010));
    // The conversion thread's calls to the window wait in its event queue
    // (the row to select, then the question about the existing output)
    // while the close comes first.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // During a run the question says that the run will be stopped.
    const QString question = "A conversion is running and will be stopped. Exit anyway?";
    // Accepts only the exit question; any other box, such as the overwrite question, gets Cancel.
    BoxAnswerer boxes([&](const QString& text) { return text == question ? QMessageBox::Ok : QMessageBox::Cancel; });
    QCloseEvent close;
    QApplication::sendEvent(&Window(), &close);
    ASSERT_TRUE(WaitForRunEnd(60)) << "the run did not end";
    EXPECT_TRUE(boxes.Saw(question)) << boxes.Texts().join("|").toStdString();
    EXPECT_FALSE(Window().isVisible());
    EXPECT_EQ(Rows(), 0) << "closing destroys every Job";
    // The older output is untouched because the overwrite was never accepted.
    EXPECT_EQ(testing_support::ReadText(output / "exists.mp4"), "an older output");
}

TEST_F(ConvertTest, DestroyingTheWindowWhileTheRunWaitsOnAQuestionAnswersItAtOnce) {
    Window().Session().SetOverwriteRule(model::AskBeforeOverwrite);
    ASSERT_EQ(Add({Source("exists.avi", 2)}), 1);
    testing_support::WriteText(output / "exists.mp4", "an older output");
    ASSERT_TRUE(Window().Dispatch(1010));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    BoxAnswerer boxes(AlwaysOk);
    DestroyWindow();   // returns only once the run has ended
    // No box is shown at all: the waiting question is answered without a dialog.
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("|").toStdString();
    EXPECT_EQ(testing_support::ReadText(output / "exists.mp4"), "an older output");
}

}  // namespace

#include "ConvertTest.moc"
