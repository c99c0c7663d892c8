// The file list in the window: adding, removing, its context menu.
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>

#include "FileText.h"
#include "WindowFixture.h"
#include "controls/SkinMenu.h"
#include "ui/FileListModel.h"
#include "ui/FileListView.h"

namespace {

using ui::FileListModel;
using window_testing::WaitUntil;

class ListTest : public window_testing::WindowTest {
protected:
    // Opens the list's context menu, keeps the texts of its items and
    // chooses `choice` (none: dismisses it).
    QStringList ContextMenu(const QString& choice) {
        // Filled by the timer's lambda while the menu is open, and returned once the menu has
        // closed.
        QStringList items;
        // A zero timer fires only once the event loop runs, which is inside the menu's own loop
        // started by ShowContextMenu below, so the menu is up by then.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<controls::SkinMenu*>(QApplication::activePopupWidget());
            // If no skinned popup is active, nothing is recorded and the returned list stays
            // empty.
            if (!menu) return;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                // Separators have no text to check, so only real items are kept.
                if (action->isSeparator()) continue;
                items << action->text();
                if (action->text() == choice) chosen = action;
            }
            // Clicking at the centre of the item's rectangle chooses it the way a user would; an
            // empty or unknown choice only closes the menu.
            if (chosen) QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            else menu->close();
        });
        Controls().fileList->ShowContextMenu(Controls().fileList->mapToGlobal(QPoint(100, 100)));
        QApplication::processEvents();   // the posted command
        return items;
    }
};

TEST_F(ListTest, AddedFilesFillRowsWithTheirColumnTexts) {
    const std::string first = Source("first clip.avi", 75.5);
    const std::string second = Source("second.mkv", 3600);
    ASSERT_EQ(Add({first, second}), 2);

    const QString out = QString::fromStdString(output.Slash());
    // 75.5 seconds shows as 00:01:15.50 and 3600 as 01:00:00.00; each output takes the source's
    // base name with mp4, and the begin column starts at zero.
    const QStringList expected[] = {
        {"1", "first clip.avi", "00:00:00.00", "00:01:15.50", "first clip.mp4", "mp4"},
        {"2", "second.mkv", "00:00:00.00", "01:00:00.00", "second.mp4", "mp4"},
    };
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < FileListModel::kColumnCount; ++column)
            EXPECT_EQ(Cell(row, column), expected[row][column]) << row << "," << column;
    // The whole paths are the tooltips of the names.
    EXPECT_EQ(CellTip(0, FileListModel::kSourceColumn), QString::fromStdString(first));
    // out is output.Slash(), the folder with its separator at the end, so appending the file name
    // gives the whole path.
    EXPECT_EQ(CellTip(1, FileListModel::kOutputColumn), out + "second.mp4");
    // The begin column has no tooltip, only the name columns do.
    EXPECT_EQ(CellTip(1, FileListModel::kBeginColumn), "");
    EXPECT_EQ(Controls().fileList->SelectedRow(), -1) << "adding selects nothing";
    EXPECT_EQ(Controls().fileList->rowHeight(1), 20) << "rows are as high as the row cell bitmap";
}

TEST_F(ListTest, FilesThatCannotBeAddedAreNamedInOneBoxAfterTheAdding) {
    window_testing::BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    testing_support::WriteText(media / "broken.avi", "not a video");
    // Only good.avi makes it into the list, so Add's row count is 1, even though it sits between
    // the two failures.
    EXPECT_EQ(Add({(media / "broken.avi").string(), Source("good.avi", 5), (media / "gone.avi").string()}), 1);
    EXPECT_EQ(CellTip(0, FileListModel::kSourceColumn), QString::fromStdString((media / "good.avi").string()));
    // Both failures are named in one box, in the order they were given, each with its own reason.
    EXPECT_EQ(boxes.Texts(), QStringList{"2 files could not be added: broken.avi, because it is not a video or audio "
                                         "file the converter can read; gone.avi, because it does not exist"});
}

TEST_F(ListTest, FilesThatAreAllAddedShowNoBox) {
    window_testing::BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    EXPECT_EQ(Add({Source("good.avi", 5)}), 1);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("|").toStdString();
}

// The window keeps painting while a file is identified, so files may be
// dropped on it meanwhile: they follow the files under way, which are
// neither stopped nor overtaken.
TEST_F(ListTest, FilesDroppedWhileOthersAreIdentifiedFollowThem) {
    window_testing::BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    const std::string first = Source("first.avi", 5), second = Source("second.avi", 5);
    int rowsWhenDropped = -1;
    // This fires while Add is still identifying the first file, because the window keeps
    // processing events; at that moment no row exists yet.
    QTimer::singleShot(0, [&] {
        rowsWhenDropped = Rows();
        emit Controls().fileList->FilesDropped({QString::fromStdString(second)});
    });
    Add({first});
    // Add may return before the dropped file is in, so the second row is waited for.
    ASSERT_TRUE(WaitUntil([this] { return Rows() == 2; }, 30));
    ASSERT_EQ(rowsWhenDropped, 0) << "the drop came while the first file was identified";

    EXPECT_EQ(CellTip(0, FileListModel::kSourceColumn), QString::fromStdString(first));
    EXPECT_EQ(CellTip(1, FileListModel::kSourceColumn), QString::fromStdString(second));
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("|").toStdString();
}

TEST_F(ListTest, SubRemovesTheSelectedRowRenumbersAndLeavesNoneSelected) {
    const std::string a = Source("a.avi", 5), b = Source("b.avi", 5), c = Source("c.avi", 5);
    ASSERT_EQ(Add({a, b, c}), 3);
    // The selected row is b, the middle one.
    Controls().fileList->SelectRow(1);
    // 1008 is Sub; after it the rows below move up and are renumbered from 1.
    ASSERT_TRUE(Window().Dispatch(1008));

    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Cell(0, FileListModel::kIdColumn), "1");
    EXPECT_EQ(Cell(1, FileListModel::kIdColumn), "2");
    EXPECT_EQ(CellTip(0, FileListModel::kSourceColumn), QString::fromStdString(a));
    EXPECT_EQ(CellTip(1, FileListModel::kSourceColumn), QString::fromStdString(c));
    EXPECT_EQ(Controls().fileList->SelectedRow(), -1);
    EXPECT_TRUE(Controls().fileList->selectionModel()->selectedIndexes().isEmpty());

    // With nothing selected Sub removes nothing and says why.
    window_testing::BoxAnswerer boxes([](const QString&) { return QMessageBox::Ok; });
    // The same command again with no selection must leave both rows and show one box instead.
    ASSERT_TRUE(Window().Dispatch(1008));
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(boxes.Texts(), QStringList{"Please select a video in the list first!"});
}

TEST_F(ListTest, ContextMenuWithoutASelectionOffersOnlyAddAndClear) {
    ASSERT_EQ(Add({Source("a.avi", 5), Source("b.avi", 5)}), 2);
    EXPECT_EQ(ContextMenu("Clear"), (QStringList{"Add File...", "Clear"}));
    // The chosen item's command is posted, so its effect is waited for.
    EXPECT_TRUE(WaitUntil([this] { return Rows() == 0; }, 10)) << "Clear reached its handler";
}

TEST_F(ListTest, ContextMenuOfASelectedRowCarriesItsCommandsToTheWindow) {
    const std::string a = Source("a.avi", 5), b = Source("b.avi", 5);
    ASSERT_EQ(Add({a, b}), 2);
    Controls().fileList->SelectRow(0);
    // A selected row adds its own commands around Add File... and Clear, in this order.
    EXPECT_EQ(ContextMenu("Delete Video File"),
              (QStringList{"Play", "Stop", "Add File...", "Delete Video File", "Clear", "DVD Settings",
                           "Set Output File Name...", "File Information..."}));
    ASSERT_TRUE(WaitUntil([this] { return Rows() == 1; }, 10)) << "Delete Video File reached its handler";
    EXPECT_EQ(CellTip(0, FileListModel::kSourceColumn), QString::fromStdString(b));
}

TEST_F(ListTest, ADismissedContextMenuChangesNothing) {
    ASSERT_EQ(Add({Source("a.avi", 5)}), 1);
    // An empty choice matches no item, so the menu is dismissed.
    ContextMenu({});
    QApplication::processEvents();
    EXPECT_EQ(Rows(), 1);
}

}  // namespace

namespace {

// A column resized by the user is kept in the settings file for the next start.
TEST_F(ListTest, ResizedColumnsAreKeptInTheSettings) {
    // Resizing through the header is what a user's drag does, so the view's own resize handling is
    // what writes the settings.
    Controls().fileList->horizontalHeader()->resizeSection(FileListModel::kSourceColumn, 200);
    const std::filesystem::path settings = home / "zelvane5.ini";
    // The settings are written after the resize, so the test waits until the key shows up in the
    // file.
    ASSERT_TRUE(WaitUntil(
        [&] { return testing_support::ReadText(settings).find("ListColumnWidths=") != std::string::npos; }, 10));
    QStringList widths;
    for (const int width : Controls().fileList->ColumnWidths()) widths << QString::number(width);
    EXPECT_EQ(widths.value(FileListModel::kSourceColumn), "200");
    // The file holds every column's width, joined by commas in column order.
    EXPECT_NE(testing_support::ReadText(settings).find("ListColumnWidths=" + widths.join(',').toStdString()),
              std::string::npos)
        << testing_support::ReadText(settings);
    // The session's settings hold the same widths as the view.
    EXPECT_EQ(Window().Session().GetSettings().listColumnWidths, Controls().fileList->ColumnWidths());
}

}  // namespace
