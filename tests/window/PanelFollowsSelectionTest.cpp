// The profile panel shows the selected row, whatever selected it: a click,
// the arrow keys, Sub, Clear, a run.
#include <QApplication>
#include <QTest>

#include <filesystem>

#include "WindowFixture.h"
#include "controls/BitmapSlider.h"
#include "controls/RangeSlider.h"
#include "ui/FileListView.h"

namespace {

namespace fs = std::filesystem;
using window_testing::BoxAnswerer;
using window_testing::WaitUntil;

QMessageBox::StandardButton AlwaysOk(const QString&) { return QMessageBox::Ok; }

constexpr int kConvert = 1010, kSub = 1008, kClear = 1009, kStop = 1011;

class PanelFollowsSelectionTest : public window_testing::WindowTest {
protected:
    // Three clips of different lengths: the range slider's end tells which
    // Job the panel shows.
    void AddThree() { ASSERT_EQ(Add({Source("a.avi", 3), Source("b.avi", 5), Source("c.avi", 7)}), 3); }

    // The length of the Job the panel shows; 0 for none.
    double ShownLength() const { return Controls().rangeSlider->GetMinMax().second; }

    void Click(int row) {
        ui::FileListView& list = *Controls().fileList;
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualRect(list.model()->index(row, 1)).center());
    }
};

TEST_F(PanelFollowsSelectionTest, TheArrowKeysMoveThePanelWithTheSelection) {
    AddThree();
    Click(0);
    ASSERT_EQ(ShownLength(), 3.0);
    Controls().fileList->setFocus();
    QTest::keyClick(Controls().fileList, Qt::Key_Down);
    EXPECT_EQ(Controls().fileList->SelectedRow(), 1);
    EXPECT_EQ(ShownLength(), 5.0);
    QTest::keyClick(Controls().fileList, Qt::Key_Down);
    EXPECT_EQ(ShownLength(), 7.0);
    QTest::keyClick(Controls().fileList, Qt::Key_Up);
    EXPECT_EQ(ShownLength(), 5.0);
}

TEST_F(PanelFollowsSelectionTest, AfterSubThePanelShowsNoJob) {
    BoxAnswerer boxes(AlwaysOk);
    AddThree();
    Click(2);
    ASSERT_EQ(ShownLength(), 7.0);
    ASSERT_TRUE(Window().Dispatch(kSub));
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(ShownLength(), 0.0);
    Click(1);
    EXPECT_EQ(ShownLength(), 5.0);
}

TEST_F(PanelFollowsSelectionTest, AfterClearThePanelShowsNoJob) {
    BoxAnswerer boxes(AlwaysOk);
    AddThree();
    Click(1);
    ASSERT_EQ(ShownLength(), 5.0);
    ASSERT_TRUE(Window().Dispatch(kClear));
    ASSERT_EQ(Rows(), 0);
    EXPECT_EQ(ShownLength(), 0.0);
    EXPECT_EQ(Controls().positionSlider->GetRangeMax(), 0.0);
}

// The run selects the rows it converts; the panel shows the selected row's
// Job, and showing it stops nothing: the held conversion goes on until Stop.
TEST_F(PanelFollowsSelectionTest, DuringARunThePanelShowsTheSelectedRow) {
    BoxAnswerer boxes(AlwaysOk);
    AddThree();
    const double lengths[] = {3.0, 5.0, 7.0};
    Click(2);
    Script({"hold a.avi"});
    ASSERT_TRUE(Window().Dispatch(kConvert));
    ASSERT_TRUE(WaitUntil([&] { return fs::exists(home / "engine_waiting.txt"); }, 60));
    QApplication::processEvents();
    const int selected = Controls().fileList->SelectedRow();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(ShownLength(), lengths[selected]);

    Click(1);
    EXPECT_EQ(ShownLength(), 5.0) << "a click during the run shows its row too";
    EXPECT_TRUE(Window().Session().Converting()) << "showing rows sent no Stop";
    ASSERT_TRUE(Window().Dispatch(kStop));
    ASSERT_TRUE(WaitForRunEnd());
}

}  // namespace
