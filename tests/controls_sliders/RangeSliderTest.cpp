#include "controls/RangeSlider.h"

#include "LogicalPixels.h"
#include "MessageRecorder.h"

#include <QTest>
#include <gtest/gtest.h>

using controls::MSG_RANGE_CHANGED;

namespace {

// The slider as the main window places it: 185 x 15, thumbs 11 wide, a
// channel of 163 pixels. A range of 0 to 163 makes one pixel worth 1.
class RangeSliderTest : public testing::Test {
protected:
    RangeSliderTest() {
        slider->setGeometry(0, 0, 185, 15);
        slider->SetMinMax(0, 163);
        slider->SetSelection(20, 60);
    }

    void Drag(QPoint from, QPoint to) {
        QTest::mousePress(slider, Qt::LeftButton, {}, from);
        QTest::mouseMove(slider, to);
        QTest::mouseRelease(slider, Qt::LeftButton, {}, to);
    }

    std::pair<double, double> Selection() const { return slider->GetSelection(); }

    MessageRecorder parent;
    controls::RangeSlider* slider = new controls::RangeSlider(&parent);
};

const RecordedMessage kMovedLeftThumb{MSG_RANGE_CHANGED, 0, 0};
const RecordedMessage kMovedRightThumb{MSG_RANGE_CHANGED, 1, 0};
const RecordedMessage kMovedSelection{MSG_RANGE_CHANGED, 2, 0};

TEST_F(RangeSliderTest, SettersOrderTheRangeAndClampTheSelection) {
    slider->SetMinMax(10, 0);
    EXPECT_EQ(slider->GetMinMax(), std::make_pair(0.0, 10.0));
    slider->SetSelection(-5, 20);
    EXPECT_EQ(Selection(), std::make_pair(0.0, 10.0));
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(RangeSliderTest, DraggingTheLeftThumbMovesTheLeftEndAndStopsAtTheRightOne) {
    // The left thumb spans pixels 20 to 30, centre 25; grabbed 2 pixels
    // right of its centre.
    Drag({27, 7}, {57, 3});
    EXPECT_EQ(Selection(), std::make_pair(50.0, 60.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedLeftThumb});

    Drag({52, 7}, {150, 7});
    EXPECT_EQ(Selection(), std::make_pair(60.0, 60.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedLeftThumb});
}

TEST_F(RangeSliderTest, DraggingTheRightThumbMovesTheRightEndAndStopsAtTheMaximum) {
    // The right thumb spans pixels 71 to 81, centre 76.
    Drag({76, 7}, {46, 7});
    EXPECT_EQ(Selection(), std::make_pair(20.0, 30.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedRightThumb});

    Drag({46, 7}, {400, 7});
    EXPECT_EQ(Selection(), std::make_pair(20.0, 163.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedRightThumb});
}

TEST_F(RangeSliderTest, DraggingTheMiddleMovesTheWholeSelectionAndKeepsItsWidthAtTheEnds) {
    // The middle spans pixels 32 to 69, centre 51 (the selection's middle, 40,
    // plus a thumb).
    Drag({51, 7}, {91, 7});
    EXPECT_EQ(Selection(), std::make_pair(60.0, 100.0));
    Drag({91, 7}, {-200, 7});
    EXPECT_EQ(Selection(), std::make_pair(0.0, 40.0));
    EXPECT_EQ(parent.Take(), (std::vector{kMovedSelection, kMovedSelection}));
}

TEST_F(RangeSliderTest, EveryMoveOfADragNotifiesTheParentAtOnce) {
    QTest::mousePress(slider, Qt::LeftButton, {}, {25, 7});
    for (const int x : {30, 35, 40}) {
        QTest::mouseMove(slider, {x, 7});
        // Sent, not posted: the parent has it before the move returns.
        EXPECT_EQ(parent.messages.size(), static_cast<size_t>((x - 25) / 5));
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {40, 7});
    EXPECT_EQ(Selection().first, 35.0);
}

TEST_F(RangeSliderTest, APressBesideThePartsStartsNoDrag) {
    Drag({5, 7}, {100, 7});
    EXPECT_EQ(Selection(), std::make_pair(20.0, 60.0));
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(RangeSliderTest, ArrowKeysMoveTheSelectionAndShiftMovesOnlyItsRightEnd) {
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(Selection(), std::make_pair(21.0, 61.0));
    QTest::keyClick(slider, Qt::Key_Left);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(Selection(), std::make_pair(19.0, 59.0));
    QTest::keyClick(slider, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), std::make_pair(19.0, 60.0));
    QTest::keyClick(slider, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Selection(), std::make_pair(19.0, 59.0));
    EXPECT_EQ(parent.Take(),
              (std::vector{kMovedSelection, kMovedSelection, kMovedSelection, kMovedRightThumb, kMovedRightThumb}));
}

TEST_F(RangeSliderTest, ArrowPastTheChannelEndChangesNothingButStillNotifies) {
    slider->SetSelection(0, 40);
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(Selection(), std::make_pair(0.0, 40.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedSelection});
}

TEST_F(RangeSliderTest, IgnoredKeysSendNothing) {
    QTest::keyClick(slider, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(slider, Qt::Key_Up);
    slider->SetMinMax(7, 7);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(Selection(), std::make_pair(7.0, 7.0));
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(RangeSliderTest, PaintsThumbsAroundAWhiteSelectionOnTheChannel) {
    const LogicalPixels image(*slider);
    ASSERT_EQ(image.Size(), QSize(185, 15));
    const auto colour = [&](int x, int y) { return image.At(x, y); };
    EXPECT_EQ(colour(0, 0), QColor(Qt::black));              // the outline
    EXPECT_EQ(colour(10, 7), QColor(229, 231, 239));          // channel left of the left thumb
    EXPECT_EQ(colour(20, 7), QColor(Qt::black));              // left thumb's outline
    EXPECT_EQ(colour(24, 7), QColor(Qt::black));              // its triangle, pointing right
    EXPECT_EQ(colour(26, 3), QColor(245, 246, 248));          // its face
    EXPECT_EQ(colour(50, 7), QColor(Qt::white));              // the selection
    EXPECT_EQ(colour(77, 7), QColor(Qt::black));              // right thumb's triangle, pointing left
    EXPECT_EQ(colour(73, 3), QColor(245, 246, 248));
    EXPECT_EQ(colour(120, 7), QColor(229, 231, 239));         // channel right of the right thumb
}

TEST_F(RangeSliderTest, ADraggedThumbLosesItsRaisedEdge) {
    // The left thumb's highlight runs down column 21, the right thumb's
    // down column 72.
    const QColor highlight = QColor(slider->palette().color(QPalette::Light).rgb());
    const QColor face(245, 246, 248);
    EXPECT_EQ(LogicalPixels(*slider).At(21, 5), highlight);

    QTest::mousePress(slider, Qt::LeftButton, {}, {25, 7});
    const LogicalPixels dragging(*slider);
    EXPECT_EQ(dragging.At(21, 5), face);
    EXPECT_EQ(dragging.At(72, 5), highlight);

    QTest::mouseRelease(slider, Qt::LeftButton, {}, {25, 7});
    EXPECT_EQ(LogicalPixels(*slider).At(21, 5), highlight);
}

}  // namespace
