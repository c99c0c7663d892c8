// The flat combo box: where its white frames and arrow go, and that they are
// painted over the standard control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionComboBox>

#include "controls/FlatComboBox.h"
#include "controls/SkinBitmaps.h"

namespace {

// Opaque white as a premultiplied ARGB32 pixel, the format Picture converts to.
constexpr QRgb kWhite = 0xFFFFFFFF;

TEST(FlatComboLayout, FramesAndArrowAroundTheDropDownButton) {
    // For a 100 × 20 box with a 16-wide button: frames[0] is the box inset by 1, and frames[1] is
    // the 16 × 16 button square at x = 100 - 2 - 16 = 82. The arrow takes 13 × 12 from (82, 4).
    // One enabled frame lies inside the button, and the other starts a pixel left of it.
    const controls::FlatComboParts parts = controls::FlatComboLayout(QSize(100, 20), 16);
    EXPECT_EQ(parts.frames[0], QRect(1, 1, 98, 18));
    EXPECT_EQ(parts.frames[1], QRect(82, 2, 16, 16));
    EXPECT_EQ(parts.arrow, QRect(82, 4, 13, 12));
    EXPECT_EQ(parts.enabledFrames[0], QRect(82, 3, 14, 14));
    EXPECT_EQ(parts.enabledFrames[1], QRect(81, 3, 16, 14));
}

// Runs every paint test for a drop-down list (false) and for an editable box (true).
class FlatComboPaint : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        combo.addItems({"mp4", "mp3"});
        combo.setEditable(GetParam());
        combo.resize(150, 22);
        combo.show();
        // Lets the show and the first paint happen before any pixel is read.
        QApplication::processEvents();
    }

    controls::FlatComboParts Parts() {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        // The button width comes from the current style, so the expected parts follow whatever
        // style the test runs under.
        const int button =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo).width();
        return controls::FlatComboLayout(combo.size(), button);
    }

    // Converted to one format so pixels compare with kWhite and with the arrow image painted in
    // the same format.
    QImage Picture() { return combo.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

    // Whether every pixel on the outline of `frame` is white.
    static bool WhiteOutline(const QImage& picture, QRect frame) {
        for (int x = frame.left(); x <= frame.right(); ++x) {
            if (picture.pixel(x, frame.top()) != kWhite || picture.pixel(x, frame.bottom()) != kWhite) return false;
        }
        for (int y = frame.top(); y <= frame.bottom(); ++y) {
            if (picture.pixel(frame.left(), y) != kWhite || picture.pixel(frame.right(), y) != kWhite) return false;
        }
        return true;
    }

    controls::FlatComboBox combo;
};

TEST_P(FlatComboPaint, WhiteFramesAndTheSkinArrowOverTheButton) {
    const controls::FlatComboParts parts = Parts();
    const QImage picture = Picture();
    EXPECT_TRUE(WhiteOutline(picture, parts.frames[0]));
    EXPECT_TRUE(WhiteOutline(picture, parts.frames[1]));
    EXPECT_TRUE(WhiteOutline(picture, parts.enabledFrames[0]));
    EXPECT_TRUE(WhiteOutline(picture, parts.enabledFrames[1]));

    QImage arrow(parts.arrow.size(), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&arrow);
    // The expected arrow is skin bitmap 134 scaled into the arrow rectangle, and the painted
    // region must match it pixel for pixel.
    painter.drawPixmap(arrow.rect(), controls::SkinBitmap(134, 1.0));
    painter.end();
    EXPECT_EQ(picture.copy(parts.arrow), arrow);
}

TEST_P(FlatComboPaint, DisabledBoxKeepsOnlyTheOuterFrames) {
    const controls::FlatComboParts parts = Parts();
    combo.setEnabled(false);
    const QImage picture = Picture();
    EXPECT_TRUE(WhiteOutline(picture, parts.frames[0]));
    EXPECT_TRUE(WhiteOutline(picture, parts.frames[1]));
    // Only the second enabled frame is required to lose its white outline.
    EXPECT_FALSE(WhiteOutline(picture, parts.enabledFrames[1]));
}

INSTANTIATE_TEST_SUITE_P(ListAndEditable, FlatComboPaint, ::testing::Bool());

}  // namespace
