// The profile panel in the window: rows edited through the property list's
// own editors, saved in a project, reopened, and converted.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "FakePowerControl.h"
#include "FakeCommandHost.h"
#include "ScopedEnvironment.h"
#include "TempFolder.h"
#include "app/ConverterApp.h"
#include "controls/FlatComboBox.h"
#include "controls/PropertyListBox.h"
#include "controls/RangeSlider.h"
#include "engine/CommandBuilder.h"
#include "model/ProfileFile.h"
#include "model/ProjectFile.h"
#include "ui/FileListView.h"
#include "ui/MainDialog.h"

namespace {

namespace fs = std::filesystem;

// The window over an application of its own, with the fake engine.
class PanelWindow {
public:
    PanelWindow(testing_support::ScopedEnvironment& environment, const fs::path& home, const fs::path& engine,
                const fs::path& output) {
        // Set returns the environment, so the calls chain; the variables are set before the
        // ConverterApp is built, so the app starts under them.
        environment.Set("ZELVANE_HOME", home.string())
            .Set("ZELVANE_ENGINE", engine.string())
            .Set("XDG_VIDEOS_DIR", output.string());
        application_ = std::make_unique<app::ConverterApp>(home.string(), "/");
        dialog_ = std::make_unique<ui::MainDialog>(*application_, power_);
        dialog_->show();
        // Lets the newly shown dialog handle its pending events before the test starts clicking.
        QApplication::processEvents();
    }
    // The dialog was built over the application and power_, so it is destroyed first, then the
    // application.
    ~PanelWindow() {
        dialog_.reset();
        application_.reset();
    }

    ui::MainDialog& Dialog() { return *dialog_; }
    controls::PropertyListBox& Panel() { return *dialog_->Controls().profilePanel; }
    const model::JobList& Jobs() { return dialog_->Session().Jobs(); }

    // Clicks row `row` of the file list.
    void ClickJob(int row) {
        ui::FileListView& list = *dialog_->Controls().fileList;
        // Clicks the center of column 1 of the row, the way a user would; a click is what makes
        // the panel show that Job.
        const QRect cell = list.visualRect(list.model()->index(row, 1));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
        QApplication::processEvents();
    }

    // The panel's row showing `name`; -1 when it is not shown.
    int RowNamed(const std::string& name) {
        // Matches rows by caption, so the result depends on which rows the current layout shows.
        for (int row = 0; row < Panel().count(); ++row)
            if (Panel().Item(row)->caption == name) return row;
        return -1;
    }

    // Clicks the value cell of the row `name`, opening its editor.
    void OpenEditor(const std::string& name) {
        const int row = RowNamed(name);
        ASSERT_GE(row, 0) << name;
        const QRect rect = Panel().visualItemRect(Panel().item(row));
        // Clicks 30 pixels in from the row's right edge, on the value cell, which opens that row's
        // editor.
        QTest::mouseClick(Panel().viewport(), Qt::LeftButton, {}, QPoint(rect.right() - 30, rect.center().y()));
        QApplication::processEvents();
    }

    // Picks `choice` in the combo of row `name`.
    void Pick(const std::string& name, const QString& choice) {
        OpenEditor(name);
        // The editors are found by an object name equal to the number of their id constant.
        auto* combo = Panel().findChild<controls::FlatComboBox*>(QString::number(controls::kPropertyComboId));
        ASSERT_NE(combo, nullptr);
        const int index = combo->findText(choice);
        ASSERT_GE(index, 0) << choice.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt emits only on user interaction, so the
        // signal is emitted by hand to reach the panel's handler.
        emit combo->activated(index);
        QApplication::processEvents();
    }

    // The value the panel shows in row `name`.
    std::string Shown(const std::string& name) {
        const int row = RowNamed(name);
        // A sentinel text keeps comparisons against a missing row failing with a readable value.
        return row < 0 ? "(not shown)" : Panel().Item(row)->value;
    }

    // Types `text` over the value of row `name` (an editable combo or an edit box).
    void Type(const std::string& name, const QString& text) {
        OpenEditor(name);
        QLineEdit* line = Panel().findChild<QLineEdit*>(QString::number(controls::kPropertyEditId));
        // A visible editable combo takes precedence over the plain edit box, since its line edit
        // is the field being typed into.
        if (auto* combo = Panel().findChild<controls::FlatComboBox*>(QString::number(controls::kPropertyComboId));
            combo && combo->isVisible() && combo->isEditable())
            line = combo->lineEdit();
        ASSERT_NE(line, nullptr);
        // Selecting all and deleting first makes the typed keys replace the old value rather than
        // append to it.
        line->selectAll();
        QTest::keyClick(line, Qt::Key_Delete);
        QTest::keyClicks(line, text);
        QApplication::processEvents();
    }

private:
    // Declared before the application and dialog, so it is built before the dialog that receives
    // it.
    testing_support::FakePowerControl power_;
    std::unique_ptr<app::ConverterApp> application_;
    std::unique_ptr<ui::MainDialog> dialog_;
};

class PanelWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake engine is copied under the name "kestrava", and each media file gets the same
        // one-line content for it to read.
        fs::copy_file(FAKE_ENGINE, engine);
        for (const char* name : {"first.avi", "second.avi"}) std::ofstream(media / name) << "60 640 480\n";
    }

    std::string Media(const char* name) { return (media / name).string(); }

    testing_support::TempFolder home;
    testing_support::TempFolder media;
    testing_support::TempFolder output;
    testing_support::TempFolder engineFolder;
    const fs::path engine = engineFolder / "kestrava";
    testing_support::ScopedEnvironment environment;
};

TEST_F(PanelWindowTest, EditedSettingsOfTwoJobsSurviveAProjectAndReachTheCommandLines) {
    // The first window lives in an inner scope, so the project is reopened by a freshly built
    // application and dialog.
    const std::string project = (home / "edited.vpt").string();
    {
        PanelWindow window(environment, home.Path(), engine, output.Path());
        window.Dialog().AddFilesFromOutside({QString::fromStdString(Media("first.avi")),
                                             QString::fromStdString(Media("second.avi"))});
        ASSERT_EQ(window.Jobs().Count(), 2);

        // Each job is clicked before its edits, so the checks below also show that edits reach
        // only the clicked Job: first keeps the default volume, and second keeps 320x240.
        window.ClickJob(0);
        window.Type("Video size", "480x360");
        window.Pick("Video bitrate", "2500");
        window.Pick("Audio channel", "mixed mono");
        window.Type("Start time", "00:00:10.00");
        window.ClickJob(1);
        window.Type("Audio volume", "+5");
        window.Pick("Audio sample", "22050");
        window.Pick("Video frame rate", "25");

        // The fake host answers the save dialog with the project path.
        model_testing::FakeCommandHost saver;
        saver.chosenFiles[model::FileDialogKind::SaveProject] = {project};
        model::SaveProject(window.Jobs(), saver);
        ASSERT_TRUE(fs::exists(project));
    }

    PanelWindow window(environment, home.Path(), engine, output.Path());
    window.Dialog().OpenProjectFromOutside(QString::fromStdString(project));
    ASSERT_EQ(window.Jobs().Count(), 2);
    const model::Job& first = window.Jobs().At(0);
    const model::Job& second = window.Jobs().At(1);
    EXPECT_EQ(first.videoSize, "480x360");
    EXPECT_EQ(first.videoBitrate, "2500");
    EXPECT_EQ(first.audioChannel, "mixed mono");
    EXPECT_EQ(first.clipVideo, 1);
    // Typing a start time also turns clipping on and sets clipStart to 10 seconds.
    EXPECT_EQ(first.clipStart, 10.0);
    EXPECT_EQ(first.startTime, "00:00:10.00");
    EXPECT_EQ(first.audioVolume, "default");
    EXPECT_EQ(second.audioVolume, "+5");
    EXPECT_EQ(second.audioSample, "22050");
    EXPECT_EQ(second.videoFrameRate, "25");
    EXPECT_EQ(second.videoSize, "320x240");
    EXPECT_EQ(second.clipVideo, 0);

    // A default ConversionPiece builds the command for the whole file.
    const engine::ConversionPiece whole{};
    const std::string firstLine = engine::BuildConversionCommand(first, whole, "kestrava", "/x");
    const std::string secondLine = engine::BuildConversionCommand(second, whole, "kestrava", "/x");
    EXPECT_NE(firstLine.find("expand=480:360"), std::string::npos) << firstLine;
    EXPECT_NE(firstLine.find("vbitrate=2500"), std::string::npos) << firstLine;
    EXPECT_NE(secondLine.find("5db:sc"), std::string::npos) << secondLine;
    EXPECT_NE(secondLine.find("-ofps 25"), std::string::npos) << secondLine;
    EXPECT_NE(secondLine.find("-srate 22050"), std::string::npos) << secondLine;

    // The reopened Jobs show their settings when clicked.
    window.ClickJob(1);
    EXPECT_EQ(window.Panel().Item(window.RowNamed("Audio volume"))->value, "+5");
}

// "1x1" passes the shape check but is refused by the engine. The mark appears on the panel row and
// the file list row, the Job keeps the typed text, and a good size clears both marks.
TEST_F(PanelWindowTest, AValueTheEngineRefusesIsMarkedInThePanelAndTheList) {
    PanelWindow window(environment, home.Path(), engine, output.Path());
    window.Dialog().AddFilesFromOutside({QString::fromStdString(Media("first.avi"))});
    ASSERT_EQ(window.Jobs().Count(), 1);
    window.ClickJob(0);
    window.Type("Video size", "1x1");

    const int row = window.RowNamed("Video size");
    EXPECT_FALSE(window.Panel().RowProblem(row).isEmpty());
    EXPECT_TRUE(window.Panel().RowProblem(window.RowNamed("Video bitrate")).isEmpty());
    EXPECT_TRUE(window.Dialog().Controls().fileListModel->HasRowProblem(0));
    EXPECT_EQ(window.Jobs().At(0).videoSize, "1x1");

    window.Type("Video size", "640x480");
    EXPECT_TRUE(window.Panel().RowProblem(row).isEmpty());
    EXPECT_FALSE(window.Dialog().Controls().fileListModel->HasRowProblem(0));
}

// The panel shows the Job of the row last clicked. Once that Job is gone (Sub,
// Clear), a Job that later sits at the same row and is selected without a
// click (the keys, a run) must not take the gone Job's values on the next edit.
TEST_F(PanelWindowTest, AnEditAfterTheShownJobWasRemovedNeverCopiesItIntoAnother) {
    // Sub removes the selected row 0, leaving the other Job at row 0. Clear empties the list, both
    // files are added again, and the test uses row 1. The command ids are dispatched as they
    // stand.
    struct Removal {
        const char* name;
        int command;
        int clickedRow;
    };
    for (const Removal removal : {Removal{"Sub", 1008, 0}, Removal{"Clear", 1009, 1}}) {
        SCOPED_TRACE(removal.name);
        PanelWindow window(environment, home.Path(), engine, output.Path());
        const QStringList both{QString::fromStdString(Media("first.avi")), QString::fromStdString(Media("second.avi"))};
        window.Dialog().AddFilesFromOutside(both);
        ASSERT_EQ(window.Jobs().Count(), 2);
        window.ClickJob(removal.clickedRow);
        window.Type("Video size", "480x360");
        ASSERT_EQ(window.Jobs().At(removal.clickedRow).videoSize, "480x360");

        window.Dialog().Controls().fileList->SelectRow(removal.clickedRow);
        ASSERT_TRUE(window.Dialog().Dispatch(removal.command));
        if (window.Jobs().Empty()) window.Dialog().AddFilesFromOutside(both);
        ASSERT_GT(window.Jobs().Count(), removal.clickedRow);
        const model::Job& other = window.Jobs().At(removal.clickedRow);
        ASSERT_EQ(other.videoSize, "320x240");

        // Selecting the row without a click is the case under test: the first pick must not copy
        // the removed Job's size into this Job, and the second pick, made once the panel shows the
        // selected Job, must reach it.
        window.Dialog().Controls().fileList->SelectRow(removal.clickedRow);
        window.Pick("Audio sample", "22050");
        EXPECT_EQ(other.videoSize, "320x240") << "the removed Job's size was written into another Job";
        window.Pick("Audio sample", "22050");
        EXPECT_EQ(other.audioSample, "22050") << "once the panel shows the selected Job, edits reach it";
        EXPECT_EQ(window.Panel().Item(window.RowNamed("Video size"))->value, "320x240");
    }
}

// The commands change rows of their own (the clip times); the panel shows
// what they wrote.
TEST_F(PanelWindowTest, ClipRowsTheCommandsWriteAreShownInThePanel) {
    PanelWindow window(environment, home.Path(), engine, output.Path());
    window.Dialog().AddFilesFromOutside({QString::fromStdString(Media("first.avi"))});
    ASSERT_EQ(window.Jobs().Count(), 1);
    window.ClickJob(0);

    // After setting the selection, the test sends MSG_RANGE_CHANGED to the dialog itself;
    // sendEvent delivers it synchronously, so the panel is updated before the checks.
    window.Dialog().Controls().rangeSlider->SetSelection(10.0, 30.0);
    QEvent moved(controls::MSG_RANGE_CHANGED);
    QApplication::sendEvent(&window.Dialog(), &moved);
    EXPECT_EQ(window.Shown("Clip video"), "yes");
    EXPECT_EQ(window.Shown("Start time"), "00:00:10.00");
    EXPECT_EQ(window.Shown("End time"), "00:00:30.00");

    // Turning clipping off resets the shown times to zero and to the full length.
    window.Pick("Clip video", "no");
    EXPECT_EQ(window.Shown("Start time"), "00:00:00.00");
    EXPECT_EQ(window.Shown("End time"), "00:01:00.00");
    EXPECT_EQ(window.Jobs().At(0).clipVideo, 0);
}

// A profile whose output format has no layout keeps the rows shown, which
// then hold the loaded values.
TEST_F(PanelWindowTest, ALoadedProfileShowsInTheRowsAlreadyOnScreen) {
    // The profile starts from the initial rows and changes only the volume, written in binary so
    // the serialized bytes land unchanged.
    model::ProfileRows loaded = model::InitialProfileRows();
    loaded[model::kAudioVolumeRow].value = "+3";
    const fs::path profile = home / "other.prf";
    std::ofstream(profile, std::ios::binary) << model::SerializeProfile(loaded);

    PanelWindow window(environment, home.Path(), engine, output.Path());
    ASSERT_EQ(window.Shown("Audio volume"), "default");
    // The timer keeps firing every 10 ms while Dispatch has the file dialog up, and answers it
    // only once a QFileDialog is the active modal widget.
    QTimer answer;  // picks the profile in the file dialog once it is open
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer.stop();
        dialog->selectFile(QString::fromStdString(profile.string()));
        QMetaObject::invokeMethod(dialog, "accept");  // a slot, protected in QFileDialog
    });
    answer.start(10);
    ASSERT_TRUE(window.Dialog().Dispatch(32797));
    // The output format row keeps its value while the volume row now shows the loaded "+3".
    EXPECT_EQ(window.Shown("Output format"), "mp4");
    EXPECT_EQ(window.Shown("Audio volume"), "+3");
}

}  // namespace
