/*
 * Drives a RangeSlider with Qt test mouse and key events and checks three things: its selection,
 * the MSG_RANGE_CHANGED messages its parent receives, and its painted colours. wParam tells what
 * moved: 0 for the left thumb, 1 for the right thumb, 2 for the whole selection; lParam is 0. The
 * setters SetMinMax and SetSelection give no message. Take() hands over what arrived since the
 * last call.
 */
#include "controls/RangeSlider.h"
#include "controls/RangeSliderLook.h"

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
    // Created as the recorder's Qt child, so it is deleted along with the fixture's parent member.
    controls::RangeSlider* slider = new controls::RangeSlider(&parent);
};

const RecordedMessage kMovedLeftThumb{MSG_RANGE_CHANGED, 0, 0};
const RecordedMessage kMovedRightThumb{MSG_RANGE_CHANGED, 1, 0};
const RecordedMessage kMovedSelection{MSG_RANGE_CHANGED, 2, 0};

TEST_F(RangeSliderTest, SettersOrderTheRangeAndClampTheSelection) {
    slider->SetMinMax(10, 0);
    // Reversed bounds are swapped and the selection is clamped into them, and neither step sends a
    // message.
    EXPECT_EQ(slider->GetMinMax(), std::make_pair(0.0, 10.0));
    slider->SetSelection(-5, 20);
    EXPECT_EQ(Selection(), std::make_pair(0.0, 10.0));
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(RangeSliderTest, DraggingTheLeftThumbMovesTheLeftEndAndStopsAtTheRightOne) {
    // The left thumb spans pixels 20 to 30, centre 25; grabbed 2 pixels
    // right of its centre.
    Drag({27, 7}, {57, 3});
    // The grab offset of 2 is kept: 57 puts the centre at 55, so the left end becomes 50.
    EXPECT_EQ(Selection(), std::make_pair(50.0, 60.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedLeftThumb});

    // The thumb now spans 50 to 60, so 52 is 3 left of its centre; 150 would carry the left end
    // far past 60, so it stops at the right end.
    Drag({52, 7}, {150, 7});
    EXPECT_EQ(Selection(), std::make_pair(60.0, 60.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedLeftThumb});
}

TEST_F(RangeSliderTest, DraggingTheRightThumbMovesTheRightEndAndStopsAtTheMaximum) {
    // The right thumb spans pixels 71 to 81, centre 76.
    Drag({76, 7}, {46, 7});
    // Grabbed at its centre: 46 minus the 16 pixels from end pixel to centre gives 30.
    EXPECT_EQ(Selection(), std::make_pair(20.0, 30.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedRightThumb});

    // The right thumb is now centred on 46, and 400 clamps the right end to the maximum.
    Drag({46, 7}, {400, 7});
    EXPECT_EQ(Selection(), std::make_pair(20.0, 163.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedRightThumb});
}

TEST_F(RangeSliderTest, DraggingTheMiddleMovesTheWholeSelectionAndKeepsItsWidthAtTheEnds) {
    // The middle spans pixels 32 to 69, centre 51 (the selection's middle, 40,
    // plus a thumb).
    Drag({51, 7}, {91, 7});
    // A move of +40 pixels shifts 20..60 to 60..100; the drag to -200 then stops at 0 and keeps
    // the width of 40.
    EXPECT_EQ(Selection(), std::make_pair(60.0, 100.0));
    Drag({91, 7}, {-200, 7});
    EXPECT_EQ(Selection(), std::make_pair(0.0, 40.0));
    EXPECT_EQ(parent.Take(), (std::vector{kMovedSelection, kMovedSelection}));
}

TEST_F(RangeSliderTest, EveryMoveOfADragNotifiesTheParentAtOnce) {
    QTest::mousePress(slider, Qt::LeftButton, {}, {25, 7});
    // Grabbed at the left thumb's centre, 25, each 5-pixel move adds one message, counted without
    // Take() so the list keeps growing; the left end ends at 20 + 15 = 35.
    for (const int x : {30, 35, 40}) {
        QTest::mouseMove(slider, {x, 7});
        // Sent, not posted: the parent has it before the move returns.
        EXPECT_EQ(parent.messages.size(), static_cast<size_t>((x - 25) / 5));
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {40, 7});
    EXPECT_EQ(Selection().first, 35.0);
}

TEST_F(RangeSliderTest, APressBesideThePartsStartsNoDrag) {
    // Pixel 5 is channel left of the left thumb, which starts at 20, so nothing is grabbed and the
    // move is ignored.
    Drag({5, 7}, {100, 7});
    EXPECT_EQ(Selection(), std::make_pair(20.0, 60.0));
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(RangeSliderTest, ArrowKeysMoveTheSelectionAndShiftMovesOnlyItsRightEnd) {
    // Plain arrows shift both ends by 1 and report the selection; Shift+arrow moves the right end
    // and reports the right thumb.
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
    // With the left end already at 0 the step is refused, yet the key still yields a selection
    // message.
    QTest::keyClick(slider, Qt::Key_Left);
    EXPECT_EQ(Selection(), std::make_pair(0.0, 40.0));
    EXPECT_EQ(parent.Take(), std::vector{kMovedSelection});
}

TEST_F(RangeSliderTest, IgnoredKeysSendNothing) {
    // Ctrl+arrow and Up are not handled.
    QTest::keyClick(slider, Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(slider, Qt::Key_Up);
    // Equal bounds collapse the selection to 7..7 and make a pixel worth nothing, so the plain
    // arrow is ignored as well.
    slider->SetMinMax(7, 7);
    QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(Selection(), std::make_pair(7.0, 7.0));
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(RangeSliderTest, PaintsThumbsAroundTheSelectionOnTheChannel) {
    namespace look = controls::range_slider_look;
    const LogicalPixels image(*slider);
    ASSERT_EQ(image.Size(), QSize(185, 15));
    const struct {
        QPoint at;
        QColor colour;
        const char* what;
    } kCases[] = {
        {{0, 7}, look::kChannelFrame, "the channel's frame"},
        {{184, 7}, look::kChannelFrame, "the channel's frame, right"},
        {{92, 14}, look::kChannelFrame, "the channel's frame, bottom"},
        {{10, 7}, look::kChannelFill, "channel left of the left thumb"},
        {{20, 7}, look::kThumbFrame, "left thumb's frame"},
        {{24, 7}, look::kArrow, "its arrow, pointing right"},
        {{26, 3}, look::kThumbFace, "its face"},
        {{25, 1}, look::kThumbHighlight, "its raised top"},
        {{50, 7}, look::kSelectionFill, "the selection"},
        {{50, 1}, look::kSelectionFill, "the selection under the frame"},
        {{77, 7}, look::kArrow, "right thumb's arrow, pointing left"},
        {{73, 3}, look::kThumbFace, "right thumb's face"},
        {{81, 7}, look::kThumbFrame, "right thumb's frame"},
        {{120, 7}, look::kChannelFill, "channel right of the right thumb"},
    };
    // The points follow the 20..60 layout: the left thumb spans 20 to 30 and the right 71 to 81,
    // with the selection between them and channel fill outside.
    for (const auto& c : kCases) EXPECT_EQ(image.At(c.at.x(), c.at.y()), c.colour) << c.what;
}

TEST_F(RangeSliderTest, ADraggedThumbSinksAndLosesItsRaisedTop) {
    namespace look = controls::range_slider_look;
    // The left thumb's raised top runs along row 1 from column 22, the right
    // thumb's from column 73.
    EXPECT_EQ(LogicalPixels(*slider).At(25, 1), look::kThumbHighlight);

    // Pressing the left thumb without moving it redraws that thumb with the pressed face, its
    // raised top included; the right thumb keeps its normal look.
    QTest::mousePress(slider, Qt::LeftButton, {}, {25, 7});
    const LogicalPixels dragging(*slider);
    EXPECT_EQ(dragging.At(25, 1), look::kThumbPressedFace);
    EXPECT_EQ(dragging.At(26, 3), look::kThumbPressedFace);
    EXPECT_EQ(dragging.At(76, 1), look::kThumbHighlight);
    EXPECT_EQ(dragging.At(73, 3), look::kThumbFace);

    QTest::mouseRelease(slider, Qt::LeftButton, {}, {25, 7});
    EXPECT_EQ(LogicalPixels(*slider).At(25, 1), look::kThumbHighlight);
}

}  // namespace
