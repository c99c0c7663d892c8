/*
 * Checks the XP-style push button in two layers. The first is the helpers in controls::xp_button
 * that give each face row its colour, place the caption and lay out the hover frame bands. The
 * second is a 60 × 24 XPButton whose painted pixels must match what those helpers give for its
 * state. The hot, default and disabled states each change which colours appear, and entering or
 * leaving is simulated by sending events straight to the button.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>

#include "Pixels.h"
#include "controls/XPButton.h"
#include "controls/XPButtonShades.h"

namespace {

using namespace controls::xp_button;
using controls::Rgb;
using button_tests::Painted;

// Converts a helper result to a QColor so it can be compared with painted pixels.
QColor ColourOf(Rgb rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

TEST(XPButtonShades, RowsRunFromShadeZeroAndNeverPast63) {
    EXPECT_EQ(ShadeOfRow(0, 20), 0);
    // The shade is row × 63 / height, truncated: row 1 of 20 gives 3.15, so 3, and row 19 gives
    // 59.85, so 59.
    EXPECT_EQ(ShadeOfRow(1, 20), 3);
    EXPECT_EQ(ShadeOfRow(19, 20), 59);
    // A height of 0 still gives shade 0.
    EXPECT_EQ(ShadeOfRow(0, 0), 0);
    for (int height = 1; height <= 300; ++height)
        for (int row = 0; row < height; ++row) ASSERT_LE(ShadeOfRow(row, height), 63) << row << "/" << height;
    EXPECT_EQ(ShadeOfRow(299, 300), 62);
}

TEST(XPButtonShades, HotAndEmphasisedFacesFadeDifferently) {
    struct Case {
        bool hot, emphasised;
        Rgb atShade63;
    };
    for (const Case& c : {Case{false, false, {234, 234, 243}}, Case{false, true, {234, 234, 240}},
                          Case{true, false, {240, 240, 243}}, Case{true, true, {240, 240, 234}}}) {
        // Every face starts white at shade 0, and only the shade-63 end depends on the hot and
        // emphasised flags.
        EXPECT_EQ(ShadeColour(0, c.hot, c.emphasised), (Rgb{255, 255, 255}));
        EXPECT_EQ(ShadeColour(63, c.hot, c.emphasised), c.atShade63) << c.hot << c.emphasised;
    }
}

TEST(XPButtonShades, TheCaptionIsCentredAndMovesWhenPressed) {
    const QRect face(2, 2, 71, 20);   // edges 2..73 and 2..22
    // The face centre is (37, 12), from 2 + 71 / 2 and 2 + 20 / 2 in integer halves. Taking off
    // half the 20 × 13 caption, (10, 6), gives (27, 6).
    EXPECT_EQ(CaptionOrigin(face, QSize(20, 13), false), QPoint(37 - 10, 12 - 6));
    // When pressed, the caption moves one pixel right and one pixel down.
    EXPECT_EQ(CaptionOrigin(face, QSize(20, 13), true), QPoint(28, 7));
}

TEST(XPButtonShades, TheFrameLiesInsideTheFaceWithOpenCorners) {
    const QRect face(2, 2, 56, 20);
    for (const FrameBand& band : FrameBands(face)) {
        // Each band must stay within the face and leave both its top-left and bottom-right corner
        // pixels uncovered.
        EXPECT_TRUE(face.contains(band.rect)) << band.rect.x() << "," << band.rect.y();
        EXPECT_FALSE(band.rect.contains(face.topLeft()));
        EXPECT_FALSE(band.rect.contains(face.bottomRight()));
    }
}

class XPButtonTest : public testing::Test {
protected:
    XPButtonTest() { button.resize(60, 24); }

    void Enter() {
        // The same point (5, 5) is used for the local, window and screen positions. Sent directly,
        // the event makes the button hot without a real mouse.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&button, &enter);
    }

    // 1 is the command number, which CommandNumber reads back.
    controls::XPButton button{1};
};

TEST_F(XPButtonTest, A24PixelButtonPaintsItsFaceRowsFromShadeZero) {
    const QImage image = Painted(button);
    // The layout is a black outer border at rows 0 and 23 and column 0, a white line inside it at
    // rows 1 and 22, and the face in rows 2 to 21.
    EXPECT_EQ(image.pixelColor(30, 0), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(30, 23), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(0, 12), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(30, 1), QColor(Qt::white));
    // Pixel row y is face row y - 2 of 20, so rows 2 to 21 run from shade 0 to 59.
    for (int y = 2; y < 22; ++y)
        EXPECT_EQ(image.pixelColor(10, y), ColourOf(ShadeColour(ShadeOfRow(y - 2, 20), false, false))) << "row " << y;
    EXPECT_EQ(image.pixelColor(30, 22), QColor(Qt::white));
}

TEST_F(XPButtonTest, HoveringDrawsTheOrangeFrameUntilTheMouseLeaves) {
    Enter();
    ASSERT_TRUE(button.Hot());
    QImage image = Painted(button);
    // Each side of the hover frame has its own fixed colour, checked one pixel inside that band.
    EXPECT_EQ(image.pixelColor(3, 12), QColor(250, 196, 88));   // left band
    EXPECT_EQ(image.pixelColor(56, 12), QColor(251, 202, 106));   // right band
    EXPECT_EQ(image.pixelColor(30, 2), QColor(252, 210, 121));   // top band
    EXPECT_EQ(image.pixelColor(30, 21), QColor(229, 151, 0));   // bottom band
    EXPECT_EQ(image.pixelColor(30, 12), ColourOf(ShadeColour(ShadeOfRow(10, 20), true, false)));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.Hot());
    // After Leave, the pixel that held the left band shows the plain face again.
    EXPECT_EQ(Painted(button).pixelColor(3, 12), ColourOf(ShadeColour(ShadeOfRow(10, 20), false, false)));
}

TEST_F(XPButtonTest, ADefaultButtonIsEmphasised) {
    button.setDefault(true);
    // Row 21 is face row 19, the last one, shaded with the emphasised colours.
    EXPECT_EQ(Painted(button).pixelColor(10, 21), ColourOf(ShadeColour(ShadeOfRow(19, 20), false, true)));
}

TEST_F(XPButtonTest, ADisabledButtonIgnoresHoverAndEmbossesItsCaption) {
    button.setText("OK");
    button.setEnabled(false);
    // A disabled button must not turn hot even when the mouse enters it.
    Enter();
    EXPECT_FALSE(button.Hot());
    const QImage image = Painted(button);
    EXPECT_EQ(image.pixelColor(3, 12), ColourOf(ShadeColour(ShadeOfRow(10, 20), false, false)));
    bool caption = false;
    bool highlight = false;
    const QColor dark = button.palette().color(QPalette::Dark);
    const QColor light = button.palette().color(QPalette::Light);
    // Finding any Dark pixel (the caption) and any Light pixel (its highlight) inside the face
    // shows that the embossed caption was drawn.
    for (int y = 2; y < 22; ++y)
        for (int x = 2; x < 58; ++x) {
            caption = caption || image.pixelColor(x, y) == dark;
            highlight = highlight || image.pixelColor(x, y) == light;
        }
    EXPECT_TRUE(caption);
    EXPECT_TRUE(highlight);
}

TEST_F(XPButtonTest, AnEnabledCaptionIsDrawnInTheCaptionColour) {
    button.setText("Cancel");
    const QImage image = Painted(button);
    bool found = false;
    for (int y = 2; y < 22 && !found; ++y)
        for (int x = 2; x < 58 && !found; ++x) found = image.pixelColor(x, y) == ColourOf(kCaptionColour);
    EXPECT_TRUE(found);
}

TEST_F(XPButtonTest, CanBeCreatedFromItsMetaObject) {
    // newInstance needs a Q_INVOKABLE constructor taking (int, QWidget*) and returns null when
    // none matches, hence the ASSERT.
    QObject* made = controls::XPButton::staticMetaObject.newInstance(Q_ARG(int, 2), Q_ARG(QWidget*, nullptr));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(qobject_cast<controls::XPButton*>(made)->CommandNumber(), 2);
    delete made;
}

}  // namespace
