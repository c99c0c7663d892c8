/*
 * Checks the flat menu look in two layers. The first is the pure helpers of controls::skin_menu,
 * which compute colours, item sizes and drawing positions. The second is a SkinMenu loaded from
 * kItems, whose actions, command delivery and painted pixels are compared with what those same
 * helpers give. Track runs the menu and returns the chosen command number, or 0 when the menu is
 * dismissed, so the clicking tests use TrackWhileDoing to act from inside that wait.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <array>

#include "Pixels.h"
#include "controls/SkinMenu.h"
#include "controls/SkinMenuLook.h"

namespace {

using namespace controls::skin_menu;
using controls::SkinMenu;
using controls::SkinMenuItem;

TEST(SkinMenuLook, LightenMovesEachChannelTowardWhite) {
    // Each channel moves the given fraction of the way toward 255 and is truncated: red 100 + 155
    // × 0.5 = 177.5 becomes 177, and green 0 + 127.5 becomes 127.
    EXPECT_EQ(Lighten(QColor(100, 0, 200), 0.5), QColor(177, 127, 227));
    EXPECT_EQ(Lighten(QColor(10, 20, 30), 1.0), QColor(255, 255, 255));
    EXPECT_EQ(Lighten(QColor(49, 106, 197), 0.7), QColor(193, 210, 237));
    // A factor of 0 or below, or above 1, leaves the colour as it is.
    for (double outside : {0.0, -0.5, 1.5}) EXPECT_EQ(Lighten(QColor(10, 20, 30), outside), QColor(10, 20, 30));
}

TEST(SkinMenuLook, TheClassicSchemeGetsAWhiteMenuAndAPalerSelection) {
    const QColor face(212, 208, 200);
    const QColor highlight(10, 36, 106);
    // The two schemes differ only in the first colour. When it equals the second, the selection
    // fill is lightened by 0.85 instead of 0.7 and the disabled text keeps its grey unlightened.
    const MenuColours classic = ColoursOf({face, face, highlight, Qt::black, QColor(128, 128, 128)});
    const MenuColours modern = ColoursOf({QColor(255, 255, 255), face, highlight, Qt::black, QColor(128, 128, 128)});
    EXPECT_EQ(classic.background, QColor(Qt::white));
    EXPECT_EQ(modern.background, QColor(Qt::white));
    EXPECT_EQ(classic.selectionFill, Lighten(highlight, 0.85));
    EXPECT_EQ(modern.selectionFill, Lighten(highlight, 0.7));
    EXPECT_GT(classic.selectionFill.lightness(), modern.selectionFill.lightness());
    EXPECT_EQ(classic.selectionBorder, highlight);
    EXPECT_EQ(classic.disabledText, QColor(128, 128, 128));
    EXPECT_EQ(modern.disabledText, Lighten(QColor(128, 128, 128), 0.55));
}

TEST(SkinMenuLook, ItemsMeasureTheirCaptionPlusThreeAverageCharacters) {
    // For a caption 97 wide with an average character of 10, the width is 163, of which 30 is
    // three average characters; the height stays at the given 19.
    EXPECT_EQ(ItemSize(97, 10, 19), QSize(100 + 30 + 32 + 1, 19));
    // Twice the caption: three average characters wider than the text again.
    const QSize longer = ItemSize(197, 20, 19);
    EXPECT_EQ(longer.width() - 200, ItemSize(97, 10, 19).width() - 100);
    // A 12-high row is raised to kImageHeight plus 4, so the image always fits with its margin.
    EXPECT_EQ(ItemSize(50, 5, 12).height(), kImageHeight + 4);   // never lower than the image
    // Even an empty caption keeps the fixed 36 pixels of margin and image column.
    EXPECT_EQ(ItemSize(0, 0, 19), QSize(3 + 32 + 1, 19));       // an empty caption
    // A separator is 9 high when items are 19 high.
    EXPECT_EQ(SeparatorHeight(19), 9);
}

TEST(SkinMenuLook, ImageAndTextPlaces) {
    const QRect item(0, 40, 163, 23);
    // In a 23-high item starting at 40, the image sits 2 from the left and 4 below the top; in a
    // 10-high item it stays at (2, 2).
    EXPECT_EQ(ImageOrigin(item), QPoint(2, 40 + 2 + 2));
    EXPECT_EQ(ImageOrigin(QRect(0, 0, 100, 10)), QPoint(2, 2));
    EXPECT_EQ(TextRect(item, false), QRect(25, 40, 137, 23));
    // With the flag set, the text rectangle is 16 narrower on the right, while its left edge stays
    // at 25, past the image column.
    EXPECT_EQ(TextRect(item, true), QRect(25, 40, 121, 23));
    // The separator line starts at the text's left edge, on row 44, the middle row of a 9-high
    // separator that starts at 40.
    EXPECT_EQ(SeparatorLineStart(QRect(0, 40, 163, 9)), QPoint(25, 44));
}

// Three rows: an item with the cyan test image, a default SkinMenuItem that becomes a separator,
// and an item with image 0 and so no icon.
constexpr std::array kItems{
    SkinMenuItem{101, "First item", button_tests::kCyanImage},
    SkinMenuItem{},
    SkinMenuItem{102, "Second", 0},
};

class SkinMenuTest : public testing::Test {
protected:
    SkinMenuTest() {
        owner.resize(300, 200);
        owner.show();
        menu.LoadMenu(kItems);
    }

    QPoint CentreOf(int command) { return menu.actionGeometry(menu.ActionOf(command)).center(); }

    // Runs `step` once the menu is shown, from inside Track's wait.
    int TrackWhileDoing(std::function<void()> step) {
        // A zero-delay timer fires only once Track's own event loop is running, so the step acts
        // on the open menu.
        QTimer::singleShot(0, &menu, [this, step] {
            // If the menu never appears, closing it ends Track instead of leaving the test
            // waiting.
            if (!QTest::qWaitForWindowExposed(&menu)) menu.close();
            step();
        });
        return menu.Track(owner.mapToGlobal(QPoint(10, 10)));
    }

    QWidget owner;
    SkinMenu menu{&owner};
};

TEST_F(SkinMenuTest, ItemsComeFromTheTable) {
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "First item");
    EXPECT_EQ(actions[0]->data().toInt(), 101);
    EXPECT_FALSE(actions[0]->icon().isNull());
    EXPECT_TRUE(actions[1]->isSeparator());
    EXPECT_EQ(menu.ActionOf(102), actions[2]);
    EXPECT_TRUE(actions[2]->icon().isNull());
    // An unknown command gives nullptr rather than some other action.
    EXPECT_EQ(menu.ActionOf(999), nullptr);
}

TEST_F(SkinMenuTest, AChosenItemDeliversItsCommandNumber) {
    QSignalSpy commands(&menu, &SkinMenu::Command);
    EXPECT_EQ(TrackWhileDoing([this] { QTest::mouseClick(&menu, Qt::LeftButton, {}, CentreOf(102)); }), 102);
    ASSERT_EQ(commands.count(), 1);
    EXPECT_EQ(commands.front().front().toInt(), 102);
}

TEST_F(SkinMenuTest, TheRightButtonChoosesToo) {
    EXPECT_EQ(TrackWhileDoing([this] { QTest::mouseClick(&menu, Qt::RightButton, {}, CentreOf(101)); }), 101);
}

TEST_F(SkinMenuTest, ADismissedMenuDeliversNothing) {
    QSignalSpy commands(&menu, &SkinMenu::Command);
    // Escape dismisses the menu, so Track returns 0 and no Command signal is emitted.
    EXPECT_EQ(TrackWhileDoing([this] { QTest::keyClick(&menu, Qt::Key_Escape); }), 0);
    EXPECT_EQ(commands.count(), 0);
}

TEST_F(SkinMenuTest, ItemsAreMeasuredAndDrawnInTheFlatLook) {
    menu.popup(owner.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect first = menu.actionGeometry(menu.ActionOf(101));
    const QRect second = menu.actionGeometry(menu.ActionOf(102));
    const QRect separator = menu.actionGeometry(menu.actions()[1]);
    EXPECT_EQ(separator.height(), SeparatorHeight(first.height()));
    EXPECT_GE(first.height(), kImageHeight + 4);

    QImage painted = button_tests::Painted(menu);
    // The image column beside an item without an image, and the image itself.
    EXPECT_EQ(painted.pixelColor(second.left() + 3, second.center().y()), kImageColumnColour);
    // (8, 7) is the middle of the 16 × 15 cyan image.
    EXPECT_EQ(painted.pixelColor(ImageOrigin(first) + QPoint(8, 7)), QColor(Qt::cyan));
    // Right of the column, the background.
    const MenuColours colours = ColoursOf({menu.palette().color(QPalette::Window), menu.palette().color(QPalette::Button),
                                           menu.palette().color(QPalette::Highlight), {}, {}});
    EXPECT_EQ(painted.pixelColor(second.right() - 2, second.top() + 1), colours.background);

    menu.setActiveAction(menu.ActionOf(102));
    painted = button_tests::Painted(menu);
    // Once the item is active, its selection fill covers the image column too, and its top-left
    // pixel is the selection border.
    EXPECT_EQ(painted.pixelColor(second.left() + 3, second.center().y()), colours.selectionFill);
    EXPECT_EQ(painted.pixelColor(second.topLeft()), colours.selectionBorder);
    menu.close();
}

}  // namespace
