/*
 * Tests the bitmap buttons in two ways. First come the image helpers Resolved and ShownImage, then
 * a hover button and a toggle button placed in a 200 x 100 window. Those buttons are driven with
 * synthetic moves, presses, focus changes and clicks, and each result is read as the colour
 * painted at the button's centre. The fixture routes both buttons' quit function to a counter, so
 * a bitmap that fails to load shows up as a count instead of ending the run. Tests that depend on
 * focus or hover first show the window and wait until it is active.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include "Pixels.h"
#include "controls/HoverBitmapButton.h"
#include "controls/ToggleBitmapButton.h"

namespace {

using namespace button_tests;
using controls::ButtonImageSet;

TEST(ButtonImages, MissingPressedAndHoverImagesFallBackToTheNormalOne) {
    // A set lists normal, pressed and hover images in that order, and 0 means missing. In {197, 0,
    // 196} the missing pressed image becomes the normal 197.
    EXPECT_EQ(controls::Resolved({135, 139, 136}), (ButtonImageSet{135, 139, 136}));
    EXPECT_EQ(controls::Resolved({197, 0, 196}), (ButtonImageSet{197, 197, 196}));
    EXPECT_EQ(controls::Resolved({181, 0, 0}), (ButtonImageSet{181, 181, 181}));
}

TEST(ButtonImages, FocusOrPressWinsOverHover) {
    const ButtonImageSet set{1, 2, 3};
    struct Case {
        bool hover, focused, pressed;
        int shown;
    };
    // Hover alone shows image 3. Focus or press shows image 2, even while hovered. With none of
    // these, image 1 is shown.
    for (const Case& c : {Case{false, false, false, 1}, Case{true, false, false, 3}, Case{false, true, false, 2},
                          Case{false, false, true, 2}, Case{true, true, false, 2}, Case{true, false, true, 2}})
        EXPECT_EQ(controls::ShownImage(set, c.hover, c.focused, c.pressed), c.shown)
            << c.hover << c.focused << c.pressed;
}

void SendMove(QWidget& widget, QPoint position, Qt::MouseButtons buttons = Qt::NoButton) {
    QMouseEvent move(QEvent::MouseMove, position, widget.mapToGlobal(position), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &move);
}

void SendButton(QWidget& widget, QEvent::Type type, QPoint position) {
    // Left is reported as held only on the press; the release reports no buttons held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, position, widget.mapToGlobal(position), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class BitmapButtonTest : public testing::Test {
protected:
    BitmapButtonTest() {
        window.resize(200, 100);
        hover.setGeometry(10, 10, 40, 30);
        toggle.setGeometry(60, 10, 40, 30);
        // The casts give the braced list a single element type, the shared base, so the same quit
        // counter can be set on both buttons.
        for (controls::BitmapButton* button : {static_cast<controls::BitmapButton*>(&hover),
                                               static_cast<controls::BitmapButton*>(&toggle)})
            button->SetQuitFunction([this] { ++quits; });
    }

    // Both points are in the button's own coordinates: (20, 15) is inside the 40 x 30 button, and
    // (60, 15) is past its right edge.
    static constexpr QPoint kInside{20, 15};
    static constexpr QPoint kOutside{60, 15};

    QWidget window;
    controls::HoverBitmapButton hover{1007, &window};
    controls::ToggleBitmapButton toggle{1018, &window};
    int quits = 0;
};

TEST_F(BitmapButtonTest, HoverImageZeroShowsTheNormalImageUnderTheMouse) {
    // A hover image of 0 resolves to the normal image, so red stays on show under the mouse.
    hover.SetBitmaps({kRed, kGreen, 0});
    SendMove(hover, kInside);
    ASSERT_TRUE(hover.Hovered());
    EXPECT_EQ(Centre(hover), QColor(Qt::red));
    EXPECT_EQ(quits, 0);
}

TEST_F(BitmapButtonTest, TheMouseOverTheButtonShowsTheHoverImageUntilItLeaves) {
    hover.SetBitmaps({kRed, kGreen, kBlue});
    EXPECT_EQ(Centre(hover), QColor(Qt::red));
    SendMove(hover, kInside);
    EXPECT_EQ(Centre(hover), QColor(Qt::blue));
    SendMove(hover, kOutside);
    EXPECT_FALSE(hover.Hovered());
    EXPECT_EQ(Centre(hover), QColor(Qt::red));
    SendMove(hover, kInside);
    // A Leave event alone ends the hover look, with no move outside needed.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&hover, &leave);
    EXPECT_EQ(Centre(hover), QColor(Qt::red));
}

TEST_F(BitmapButtonTest, PressedAndFocusedButtonsShowThePressedImage) {
    hover.SetBitmaps({kRed, kGreen, kBlue});
    SendButton(hover, QEvent::MouseButtonPress, kInside);
    ASSERT_TRUE(hover.isDown());
    EXPECT_EQ(Centre(hover), QColor(Qt::green));
    SendButton(hover, QEvent::MouseButtonRelease, kInside);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    hover.setFocus();
    ASSERT_TRUE(hover.hasFocus());
    // Focus without any mouse press still selects the pressed image.
    EXPECT_EQ(Centre(hover), QColor(Qt::green));   // the mouse is nowhere near
}

TEST_F(BitmapButtonTest, LosingTheFocusEndsTheHoverLook) {
    hover.SetBitmaps({kRed, kGreen, kBlue});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    hover.setFocus();
    SendMove(hover, kInside);
    toggle.setFocus();
    EXPECT_FALSE(hover.Hovered());
    EXPECT_EQ(Centre(hover), QColor(Qt::red));
}

TEST_F(BitmapButtonTest, DraggingOffWithTheButtonHeldClearsTheHoverLookAndClicksNothing) {
    hover.SetBitmaps({kRed, kGreen, kBlue});
    QSignalSpy commands(&hover, &controls::CommandButton::Command);
    SendMove(hover, kInside);
    SendButton(hover, QEvent::MouseButtonPress, kInside);
    // Leaving with the button held cancels the press as well as the hover, so the release outside
    // gives no command.
    SendMove(hover, kOutside, Qt::LeftButton);
    EXPECT_FALSE(hover.Hovered());
    EXPECT_FALSE(hover.isDown());
    EXPECT_EQ(Centre(hover), QColor(Qt::red));
    SendButton(hover, QEvent::MouseButtonRelease, kOutside);
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(BitmapButtonTest, ADragStartedElsewhereDoesNotLightTheButtonUp) {
    hover.SetBitmaps({kRed, kGreen, kBlue});
    // A move that arrives with the left button already held, from a press made elsewhere, must not
    // start hovering.
    SendMove(hover, kInside, Qt::LeftButton);
    EXPECT_FALSE(hover.Hovered());
}

TEST_F(BitmapButtonTest, AClickDeliversTheButtonsCommandNumber) {
    hover.SetBitmaps({kRed, kGreen, kBlue});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QSignalSpy commands(&hover, &controls::CommandButton::Command);
    QTest::mouseClick(&hover, Qt::LeftButton, {}, kInside);
    ASSERT_EQ(commands.count(), 1);
    // The first argument of the first emission is expected to be the number the button was built
    // with.
    EXPECT_EQ(commands.front().front().toInt(), 1007);
    EXPECT_EQ(hover.CommandNumber(), 1007);
}

TEST_F(BitmapButtonTest, TheToggleStateChoosesTheImageSet) {
    // The second set gives only normal and hover, so its pressed image resolves to the yellow
    // normal image.
    toggle.SetBitmaps({kRed, 0, kBlue}, {.normal = kYellow, .hover = kMagenta});
    EXPECT_EQ(Centre(toggle), QColor(Qt::red));
    toggle.SetToggle(true);
    EXPECT_EQ(Centre(toggle), QColor(Qt::yellow));
    SendButton(toggle, QEvent::MouseButtonPress, kInside);
    EXPECT_EQ(Centre(toggle), QColor(Qt::yellow));   // the second set has no pressed image
    // As in the drag-off test, the release happens outside the button, so no click follows the
    // press.
    SendButton(toggle, QEvent::MouseButtonRelease, kOutside);
    toggle.SetToggle(false);
    EXPECT_EQ(Centre(toggle), QColor(Qt::red));
}

TEST_F(BitmapButtonTest, TheToggledButtonHoversWithTheSecondSetsHoverImage) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));   // hover starts only with an active window
    toggle.SetBitmaps({kRed, 0, kBlue}, {.normal = kYellow, .hover = kMagenta});
    SendMove(toggle, kInside);
    ASSERT_TRUE(toggle.Hovered());
    EXPECT_EQ(Centre(toggle), QColor(Qt::blue));
    toggle.SetToggle(true);
    EXPECT_EQ(Centre(toggle), QColor(Qt::magenta));
}

TEST_F(BitmapButtonTest, ThePlayButtonShowsPauseImagesWhileToggledOn) {
    toggle.SetBitmaps({181, 0, 180}, {.normal = 228, .hover = 229});
    EXPECT_EQ(toggle.CurrentImages(), (ButtonImageSet{181, 181, 180}));
    toggle.SetToggle(true);
    // The second set's pressed slot is 0 and resolves to 228, while 229 becomes the hover image.
    EXPECT_EQ(toggle.CurrentImages(), (ButtonImageSet{228, 228, 229}));
}

TEST_F(BitmapButtonTest, ABitmapThatCannotBeLoadedEndsTheProgram) {
    // The three sets are an unknown id, a set of all zeros, and a missing normal image with the
    // others present.
    const ButtonImageSet broken[] = {
        {kRed, kGreen, 8999},   // no such bitmap
        {0, 0, 0},              // nothing to fall back on
        {0, kGreen, kBlue},
    };
    for (const ButtonImageSet& set : broken) {
        quits = 0;
        hover.SetBitmaps(set);
        // grab() paints the button, and painting is when the images are expected to load and fail;
        // more than one quit is allowed.
        hover.grab();
        EXPECT_GE(quits, 1) << set.normal << " " << set.pressed << " " << set.hover;
    }
}

}  // namespace
