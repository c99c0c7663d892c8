/*
 * Drives a BitmapSlider through Qt test events and checks three things: its position, the messages
 * it posts to its parent, and the pixels it paints. Every test starts from the fixture's slider,
 * whose thumb centre runs from pixel 5 to 35 over a range of 0 to 100, so each pixel is worth
 * 10/3. Take() delivers the posted messages and clears the list, so each check sees only what
 * followed the previous call.
 */
#include "controls/BitmapSlider.h"

#include "LogicalPixels.h"
#include "MessageRecorder.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

using controls::MSG_SLIDER_MOVED;
using controls::MSG_SLIDER_MOVING;

namespace {

// Test bitmaps: channel 9131 blue and active channel 9132 green, 40 x 11;
// thumb 9133 red with a magenta first column, active thumb 9130 yellow,
// 9 x 11.
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

constexpr int kControlId = 1022;

// Set up as the main window sets up its position slider: opaque channel,
// thumb see-through where its top-left pixel's colour is, no focus
// rectangle, range 0 to 100, position 40, margins 1, 1, 0, 0. The thumb's
// centre then travels from 5 to 35 and starts at 17.
class BitmapSliderTest : public testing::Test {
protected:
    BitmapSliderTest() {
        EXPECT_TRUE(slider->SetBitmapChannel(9131, 9132, false));
        EXPECT_TRUE(slider->SetBitmapThumb(9133, 9130, true, controls::TransparentColour::OfPixel(0, 0)));
        slider->SetDrawFocusRect(false);
        slider->SetRange(0, 100);
        slider->SetPos(40);
        slider->SetMargin(1, 1, 0, 0);
    }

    QColor PixelAt(int x, int y) const { return LogicalPixels(*slider).At(x, y); }

    MessageRecorder parent;
    // Declared after parent so that parent already exists when the slider is made; as its Qt
    // child, the slider is deleted along with it.
    controls::BitmapSlider* slider = new controls::BitmapSlider(kControlId, &parent);
};

TEST_F(BitmapSliderTest, TakesTheChannelsSize) { EXPECT_EQ(slider->size(), QSize(40, 11)); }

TEST_F(BitmapSliderTest, MissingBitmapsAreRefusedAndNumberZeroRemovesTheChannel) {
    // 9999 names no bitmap, so each call that names it fails, whether it is passed as the normal
    // image or the active one.
    EXPECT_FALSE(slider->SetBitmapChannel(9999, 0));
    EXPECT_FALSE(slider->SetBitmapChannel(9131, 9999));
    EXPECT_FALSE(slider->SetBitmapThumb(9999, 0));
    EXPECT_TRUE(slider->SetBitmapChannel(0, 0));
}

TEST_F(BitmapSliderTest, SetPosKeepsThePositionInTheRangeAndPostsNothing) {
    // SetPos clamps out-of-range values instead of refusing them, and none of these calls posts a
    // message, so Take() finds nothing.
    slider->SetPos(150);
    EXPECT_EQ(slider->GetPos(), 100);
    slider->SetPos(-5);
    EXPECT_EQ(slider->GetPos(), 0);
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(BitmapSliderTest, APressFarFromTheThumbMovesItUnderThePointer) {
    QTest::mousePress(slider, Qt::LeftButton, {}, {30, 5});
    // 30 lies outside the thumb's columns 13 to 21, so the thumb jumps: (30 - 5) / 30 × 100 =
    // 83.33…, which the message carries as the whole number 83.
    EXPECT_NEAR(slider->GetPos(), 250.0 / 3, 1e-9);   // (30 - 5) / 30 of the range
    EXPECT_EQ(parent.Take(), (std::vector<RecordedMessage>{{MSG_SLIDER_MOVING, kControlId, 83}}));
    // The thumb is now centred on 30 and, while the button is held, drawn with its active image.
    EXPECT_EQ(PixelAt(30, 5), kYellow);

    QTest::mouseRelease(slider, Qt::LeftButton, {}, {30, 5});
    EXPECT_EQ(parent.Take(), (std::vector<RecordedMessage>{{MSG_SLIDER_MOVED, kControlId, 83}}));
}

TEST_F(BitmapSliderTest, APressAndReleaseOnTheThumbPostsOnlyTheRelease) {
    QTest::mousePress(slider, Qt::LeftButton, {}, {20, 5});   // 3 right of its centre
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {20, 5});
    // A press inside the thumb neither moves it nor posts anything; the release still posts
    // MSG_SLIDER_MOVED with the unchanged 40.
    EXPECT_EQ(slider->GetPos(), 40);
    EXPECT_EQ(parent.Take(), (std::vector<RecordedMessage>{{MSG_SLIDER_MOVED, kControlId, 40}}));
}

TEST_F(BitmapSliderTest, DraggingBeyondTheEndsStopsAtTheMargins) {
    // Grabbed at its centre, so each move maps x straight to a position: -50 clamps to 0, (23 - 5)
    // / 30 × 100 = 60, and 500 clamps to 100.
    QTest::mousePress(slider, Qt::LeftButton, {}, {17, 5});
    QTest::mouseMove(slider, {-50, 5});
    EXPECT_EQ(slider->GetPos(), 0);
    QTest::mouseMove(slider, {23, 5});
    EXPECT_DOUBLE_EQ(slider->GetPos(), 60);
    QTest::mouseMove(slider, {500, 5});
    EXPECT_EQ(slider->GetPos(), 100);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {500, 5});
    // Each move posts one MSG_SLIDER_MOVING, and the release posts a final MSG_SLIDER_MOVED at the
    // last position.
    EXPECT_EQ(parent.Take(), (std::vector<RecordedMessage>{{MSG_SLIDER_MOVING, kControlId, 0},
                                                           {MSG_SLIDER_MOVING, kControlId, 60},
                                                           {MSG_SLIDER_MOVING, kControlId, 100},
                                                           {MSG_SLIDER_MOVED, kControlId, 100}}));
}

TEST_F(BitmapSliderTest, PaintsTheActiveChannelLeftOfTheThumbAndTheThumbThroughItsMask) {
    // The thumb spans columns 13 to 21 from row 1; column 13 is its
    // see-through colour.
    const LogicalPixels image(*slider);
    EXPECT_EQ(image.At(5, 5), kGreen);
    EXPECT_EQ(image.At(13, 5), kGreen);
    EXPECT_EQ(image.At(14, 5), kRed);
    // Row 0 lies above the thumb, so the active channel shows there; right of column 21 the normal
    // blue channel runs out to column 39.
    EXPECT_EQ(image.At(14, 0), kGreen);
    EXPECT_EQ(image.At(21, 5), kRed);
    EXPECT_EQ(image.At(22, 5), kBlue);
    EXPECT_EQ(image.At(39, 5), kBlue);
}

TEST_F(BitmapSliderTest, ADraggedThumbShowsItsActiveImageThroughTheNormalMask) {
    QTest::mousePress(slider, Qt::LeftButton, {}, {17, 5});
    // While pressed, the active yellow image is cut with the normal image's mask, so column 13
    // still shows the channel; the red image returns on release.
    EXPECT_EQ(PixelAt(14, 5), kYellow);
    EXPECT_EQ(PixelAt(13, 5), kGreen);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, {17, 5});
    EXPECT_EQ(PixelAt(14, 5), kRed);
}

TEST_F(BitmapSliderTest, TakesTheArrowKeysAndDoesNothingWithThem) {
    // Arrow keys are accepted and swallowed without moving the thumb or posting, while other keys
    // such as A are left unaccepted.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &press);
        EXPECT_TRUE(press.isAccepted()) << key;
    }
    QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &other);
    EXPECT_FALSE(other.isAccepted());
    EXPECT_EQ(slider->GetPos(), 40);
    EXPECT_TRUE(parent.Take().empty());
}

}  // namespace
