// The output folder box, the output file name, the small dialogs the window
// opens, and the keys that must not close it.
#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

#include "FileText.h"
#include "WindowFixture.h"
#include "controls/KeylessEdit.h"
#include "ui/FileListModel.h"
#include "ui/FileListView.h"
#include "ui/OutputNameDialog.h"
#include "ui/OverwriteDialog.h"
#include "ui/VideoInfoDialog.h"

namespace {

namespace fs = std::filesystem;
using ui::FileListModel;
using window_testing::BoxAnswerer;

// Calls `act` with the next modal dialog of type Dialog once it shows; a
// timer does the looking, so it runs inside the dialog's own loop.
template <typename Dialog>
void OnNextDialog(std::function<void(Dialog&)> act) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start(5);
}

class OutputTest : public window_testing::WindowTest {
protected:
    // Pastes `text` over the whole folder box through its own context menu.
    void PasteFolder(const QString& text) {
        controls::KeylessEdit& box = *Controls().outputFolderBox;
        QApplication::clipboard()->setText(text);
        box.selectAll();
        std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')) == "Paste")
                action->trigger();
    }

    std::string SettingsText() const { return testing_support::ReadText(home / "zelvane5.ini"); }

    // The output's whole path, the Output cell's tooltip.
    QString Output(int row) const { return CellTip(row, FileListModel::kOutputColumn); }

    // Runs "Set Output File Name..." on row `row`, typing `name` over the
    // box's text and pressing OK; returns what the box showed on opening.
    // A refused name leaves the dialog open: its reason lands in `refusal`
    // and the dialog is cancelled.
    QString NameOutput(int row, const QString& name, QString* refusal = nullptr) {
        Controls().fileList->SelectRow(row);
        QString opened = "(not opened)";
        OnNextDialog<ui::OutputNameDialog>([&](ui::OutputNameDialog& dialog) {
            opened = dialog.NameBox()->text();
            dialog.NameBox()->clear();
            QTest::keyClicks(dialog.NameBox(), name);
            dialog.accept();
            if (!dialog.isVisible()) return;
            if (refusal) *refusal = dialog.Refusal();
            dialog.reject();
        });
        Window().Dispatch(32807);
        return opened;
    }
};

TEST_F(OutputTest, APastedFolderRewritesEveryOutputAndTheSettings) {
    ASSERT_EQ(Add({Source("a.avi", 5), Source("b.avi", 5)}), 2);
    const QString folder = QString::fromStdString((output / "pasted here").string());
    PasteFolder(folder);

    EXPECT_EQ(Controls().outputFolderBox->text(), folder);
    EXPECT_EQ(Output(0), folder + "/a.mp4");
    EXPECT_EQ(Output(1), folder + "/b.mp4");
    EXPECT_NE(SettingsText().find("OutputPath=" + folder.toStdString()), std::string::npos) << SettingsText();
    EXPECT_EQ(Window().Session().GetSettings().outputFolder, folder.toStdString());

    // With a trailing separator the outputs are the same.
    PasteFolder(folder + "/");
    EXPECT_EQ(Output(0), folder + "/a.mp4");
}

TEST_F(OutputTest, AFolderLongerThanTheSettingsFileKeepsIsRefused) {
    ASSERT_EQ(Add({Source("a.avi", 5)}), 1);
    const QString before = Output(0);
    const std::string settingsBefore = SettingsText();
    const QString longest = "/" + QString(254, 'x');
    for (const QString& tooLong : {"/" + QString(255, 'x'), "/" + QString(600, 'y')}) {
        BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
        PasteFolder(tooLong);
        EXPECT_EQ(boxes.Texts().size(), 1) << tooLong.size();
        EXPECT_TRUE(boxes.Texts().value(0).contains("too long")) << boxes.Texts().value(0).toStdString();
        EXPECT_EQ(Controls().outputFolderBox->text(), QString::fromStdString(output.Path().string()));
        EXPECT_EQ(Output(0), before);
        EXPECT_EQ(SettingsText(), settingsBefore);
    }
    // The longest folder the settings file gives back whole is taken.
    PasteFolder(longest);
    EXPECT_EQ(Output(0), longest + "/a.mp4");
}

TEST_F(OutputTest, SetOutputFileNameFollowsTheNameRules) {
    ASSERT_EQ(Add({Source("clip.avi", 5)}), 1);
    const QString folder = QString::fromStdString(output.Slash());
    struct NameCase {
        const char* typed;
        const char* output;
    };
    const NameCase kCases[] = {
        {"holiday.mp4", "holiday.mp4"},
        {"holiday.MP4", "holiday.MP4.mp4"},
        {"ab", "ab.mp4"},
        {".mp4", ".mp4.mp4"},
        {"name with spaces", "name with spaces.mp4"},
    };
    QString present = "clip.mp4";
    for (const auto& [typed, expected] : kCases) {
        EXPECT_EQ(NameOutput(0, typed), present) << "the box opens with the present name";
        EXPECT_EQ(Output(0), folder + expected) << typed;
        present = expected;
    }
}

// "../../evil" once put the output outside the output folder: only a file
// name is taken, anything else is refused with its reason and changes nothing.
TEST_F(OutputTest, SetOutputFileNameRefusesWhatIsNoFileName) {
    ASSERT_EQ(Add({Source("clip.avi", 5)}), 1);
    const QString before = Output(0);
    for (const QString& typed : {QString("../../evil"), QString("sub/name"), QString("/tmp/x"), QString("."),
                                 QString(".."), QString(""), QString(300, 'n')}) {
        QString refusal;
        NameOutput(0, typed, &refusal);
        EXPECT_FALSE(refusal.isEmpty()) << typed.toStdString();
        EXPECT_EQ(Output(0), before) << typed.toStdString();
    }
    QString refusal = "(none)";
    NameOutput(0, "fine..name", &refusal);
    EXPECT_EQ(refusal, "(none)");
    EXPECT_EQ(Output(0), QString::fromStdString(output.Slash()) + "fine..name.mp4");
}

TEST_F(OutputTest, SetOutputFileNameNeverNamesASourceOrAnotherJobsOutput) {
    // The sources live in the output folder, so a typed name can be one of them.
    environment.Set("XDG_VIDEOS_DIR", media.Path().string());
    Window().Session().SetOutputFolder(media.Slash());
    ASSERT_EQ(Add({Source("clip.mp4", 5), Source("other.avi", 5)}), 2);
    const QString folder = QString::fromStdString(media.Slash());
    ASSERT_EQ(Output(0), folder + "clip_1.mp4");
    ASSERT_EQ(Output(1), folder + "other.mp4");

    NameOutput(1, "clip");
    EXPECT_EQ(Output(1), folder + "clip_1_1.mp4") << "clip.mp4 is a source, clip_1.mp4 row 1's output";
    NameOutput(0, "clip_1");
    EXPECT_EQ(Output(0), folder + "clip_1.mp4") << "a Job keeps a name it already has";
}

TEST_F(OutputTest, SetOutputFileNameWithoutASelectedRowOpensNothing) {
    ASSERT_EQ(Add({Source("clip.avi", 5)}), 1);
    const QString before = Output(0);
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            opened = true;
            dialog->close();
        }
    });
    poll.start(5);
    Window().Dispatch(32807);
    QTest::qWait(50);
    EXPECT_FALSE(opened);
    EXPECT_EQ(Output(0), before);
}

TEST_F(OutputTest, TheOverwriteDialogShowsTheRuleAndCancelKeepsIt) {
    Window().Session().SetOverwriteRule(model::AskBeforeOverwrite);
    int shown = 0;
    QString checkedText;
    OnNextDialog<ui::OverwriteDialog>([&](ui::OverwriteDialog& dialog) {
        shown = dialog.Choice();
        checkedText = dialog.Choices()->checkedButton()->text();
        dialog.Choices()->button(model::OverwriteExisting)->click();
        dialog.reject();
    });
    Window().Dispatch(32790);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(checkedText, "Not overwrite (remind me)");
    EXPECT_EQ(Window().Session().GetSettings().OverWriteType, 2);

    OnNextDialog<ui::OverwriteDialog>([&](ui::OverwriteDialog& dialog) {
        dialog.Choices()->button(model::SkipExisting)->click();
        dialog.accept();
    });
    Window().Dispatch(32790);
    EXPECT_EQ(Window().Session().GetSettings().OverWriteType, 3);
    EXPECT_NE(SettingsText().find("OverWriteType=3"), std::string::npos) << SettingsText();
}

TEST_F(OutputTest, VideoInformationShowsTheSelectedJob) {
    ASSERT_EQ(Add({Source("first.avi", 5), Source("second", 65)}), 2);
    Controls().fileList->SelectRow(1);
    std::vector<std::string> lines;
    OnNextDialog<ui::VideoInfoDialog>([&](ui::VideoInfoDialog& dialog) {
        for (const model::SheetLine& line : dialog.Lines()) lines.push_back(line.text);
        dialog.accept();
    });
    Window().Dispatch(32791);
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[0], "Source file name: second");
    EXPECT_EQ(lines[1], "Source file format: second");
    EXPECT_EQ(lines[4], "Destination path: " + output.Slash() + "second.mp4");
    EXPECT_EQ(lines[6], "Duration: 00:01:05.00");
    EXPECT_EQ(lines[7], "Clip Source file: no");
}

TEST_F(OutputTest, EscapeAndEnterDoNotCloseTheWindow) {
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(&Window(), key);
        QApplication::processEvents();
        EXPECT_TRUE(Window().isVisible()) << key;
        EXPECT_EQ(Window().result(), 0) << key;
    }
}

}  // namespace
