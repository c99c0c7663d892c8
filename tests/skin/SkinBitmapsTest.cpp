// The window's artwork: every bitmap it uses exists at the size its place
// gives it, renders at the device pixel ratio, and the image buttons meet the
// background seamlessly.
#include "controls/SkinBitmaps.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <QString>
#include <cstdlib>
#include <vector>

namespace {

using controls::HasSkinBitmap;
using controls::SkinBitmap;
using controls::SkinBitmapSize;

// Used both as the background's entry in the list and as the image that buttons at rest are
// compared against.
constexpr int kBackground = 129;

// One place in the window and the bitmaps drawn there; the image buttons'
// images first (normal image first), as the window attaches them.
struct Place {
    const char* what;
    // For image buttons the top-left is also where the button sits on the background, so the
    // comparison test cuts the background there.
    QRect rect;  // window coordinates; only the size counts for non-buttons
    // For image buttons the first number is the image at rest.
    std::vector<int> numbers;
    // Only entries marked true go through the seamless-edge and distinct-state tests.
    bool imageButton;
};

// Takes right and bottom as edges past the area: Span(13, 24, 40, 38) is a 27 by 14 rectangle at
// (13, 24).
QRect Span(int left, int top, int right, int bottom) { return QRect(left, top, right - left, bottom - top); }
QRect Size(int width, int height) { return QRect(0, 0, width, height); }

const std::vector<Place>& WindowBitmaps() {
    // Built once on first use; Play and Pause share one rectangle because they take the same place
    // in the window.
    static const std::vector<Place> places{
        {"File", Span(13, 24, 40, 38), {135, 139, 136}, true},
        {"Edit", Span(48, 24, 77, 38), {141, 142, 140}, true},
        {"Settings", Span(84, 24, 134, 38), {151, 152, 150}, true},
        {"Play popup", Span(144, 24, 175, 38), {154, 155, 153}, true},
        {"Convert popup", Span(180, 24, 228, 38), {157, 158, 156}, true},
        {"Help", Span(237, 24, 268, 38), {160, 161, 159}, true},
        {"min", Span(656, 3, 675, 18), {197, 196}, true},
        {"Exit", Span(696, 2, 713, 18), {195, 194}, true},
        {"Add", Span(26, 42, 88, 106), {138, 149, 137}, true},
        {"Sub", Span(88, 42, 154, 106), {163, 164, 162}, true},
        {"Clear", Span(154, 42, 219, 106), {166, 169, 168}, true},
        {"Convert", Span(219, 42, 284, 106), {170, 167, 165}, true},
        {"Stop", Span(284, 42, 349, 106), {172, 173, 171}, true},
        {"dvd", Span(349, 42, 415, 106), {175, 176, 174}, true},
        {"website", Span(415, 42, 481, 106), {177, 178, 179}, true},
        {"Play", Span(527, 191, 560, 220), {181, 180}, true},
        {"Pause", Span(527, 191, 560, 220), {228, 229}, true},
        {"StopPlay", Span(560, 191, 596, 220), {183, 182}, true},
        {"Play Previous", Span(596, 191, 633, 220), {185, 184}, true},
        {"Play Next", Span(633, 191, 670, 220), {187, 186}, true},
        {"Save Profile As", Span(426, 445, 501, 470), {189, 188}, true},
        {"Browse", Span(426, 470, 501, 496), {191, 190}, true},
        {"Cancel", Span(435, 506, 511, 530), {193, 1017}, true},
        {"position slider channels", Span(528, 222, 697, 233), {131, 132}, false},
        {"background", Size(720, 540), {kBackground}, false},
        {"application icon", Size(64, 64), {128}, false},
        {"position slider thumbs", Size(9, 9), {133, 130}, false},
        {"combo box arrow", Size(13, 13), {134}, false},
        {"header strip", Size(137, 17), {224}, false},
        {"row-height cell", Size(1, 20), {227}, false},
        {"menu images", Size(16, 15), {245, 246, 247, 248, 249, 250, 251, 252, 253, 254,
                                       255, 256, 257, 258, 259, 260, 261, 262, 263}, false},
    };
    return places;
}

QImage Rendered(int number, qreal dpr) {
    // Converting to ARGB32 makes pixel() return comparable colors and lets two images be compared
    // with == whatever format the pixmap had.
    return SkinBitmap(number, dpr).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool Near(QRgb a, QRgb b) {
    // Each of red, green, blue and alpha may differ by up to 2: 0x80 against 0x82 counts as near,
    // 0x80 against 0x83 does not.
    constexpr int kTolerance = 2;
    return std::abs(qRed(a) - qRed(b)) <= kTolerance && std::abs(qGreen(a) - qGreen(b)) <= kTolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= kTolerance && std::abs(qAlpha(a) - qAlpha(b)) <= kTolerance;
}

TEST(SkinBitmaps, EveryBitmapTheWindowUsesExistsAtTheSizeOfItsPlace) {
    for (const Place& place : WindowBitmaps()) {
        for (int number : place.numbers) {
            SCOPED_TRACE(QStringLiteral("%1, bitmap %2").arg(QLatin1String(place.what)).arg(number).toStdString());
            ASSERT_TRUE(HasSkinBitmap(number));
            EXPECT_EQ(SkinBitmapSize(number), place.rect.size());
            // The size is checked twice, as reported by SkinBitmapSize and as drawn at ratio 1, so
            // the two answers cannot drift apart.
            const QPixmap pixmap = SkinBitmap(number, 1);
            ASSERT_FALSE(pixmap.isNull());
            EXPECT_EQ(pixmap.size(), place.rect.size());
        }
    }
}

TEST(SkinBitmaps, RendersAtTheDevicePixelRatio) {
    // One bitmap each from the background, the buttons, the menu images and the slider thumbs.
    for (int number : {kBackground, 138, 245, 133}) {
        SCOPED_TRACE(number);
        const QPixmap single = SkinBitmap(number, 1);
        const QPixmap twice = SkinBitmap(number, 2);
        EXPECT_EQ(twice.size(), single.size() * 2);
        EXPECT_EQ(twice.devicePixelRatio(), 2);
        // At ratio 2 the pixmap has twice the pixels but keeps the ratio-1 size on screen.
        EXPECT_EQ(twice.deviceIndependentSize(), QSizeF(single.size()));
    }
}

TEST(SkinBitmaps, AMissingBitmapIsReportedMissing) {
    // Zero, a negative number and a number far past the others are all expected to be reported
    // missing by all four functions.
    for (int number : {0, -1, 130'000}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(HasSkinBitmap(number));
        EXPECT_TRUE(SkinBitmapSize(number).isEmpty());
        EXPECT_TRUE(SkinBitmap(number, 1).isNull());
        EXPECT_TRUE(controls::SkinIcon(number).isNull());
    }
}

// A button at rest repeats the background under it, so its edges vanish into
// the window; what differs is its caption or symbol.
TEST(SkinBitmaps, ImageButtonsAtRestContinueTheBackgroundUnderThem) {
    for (qreal dpr : {1.0, 2.0}) {
        const QImage background = Rendered(kBackground, dpr);
        for (const Place& place : WindowBitmaps()) {
            if (!place.imageButton) continue;
            SCOPED_TRACE(QStringLiteral("%1 at %2x").arg(QLatin1String(place.what)).arg(dpr).toStdString());
            const QImage button = Rendered(place.numbers.front(), dpr);
            // The button's place is scaled by the ratio as well, so at 2x the background is cut at
            // twice the position and size to line up with the button's pixels.
            const QRect under(place.rect.topLeft() * dpr, place.rect.size() * dpr);
            const QImage expected = background.copy(under);
            const int right = button.width() - 1;
            const int bottom = button.height() - 1;
            // Only the four corners are compared; the inside is where the button may show its
            // caption or symbol.
            for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
                EXPECT_TRUE(Near(button.pixel(corner), expected.pixel(corner)))
                    << "corner " << corner.x() << "," << corner.y() << ": " << std::hex << button.pixel(corner)
                    << " over " << expected.pixel(corner);
            }
            // A button identical to the background under it would show nothing, so its image must
            // differ somewhere.
            EXPECT_NE(button, expected) << "the button shows nothing of its own";
        }
    }
}

TEST(SkinBitmaps, EachStateOfAButtonLooksDifferent) {
    for (const Place& place : WindowBitmaps()) {
        if (!place.imageButton) continue;
        SCOPED_TRACE(place.what);
        // Each pair of states is compared once (j runs past i), so a button with three images
        // gives three comparisons.
        for (size_t i = 0; i < place.numbers.size(); ++i)
            for (size_t j = i + 1; j < place.numbers.size(); ++j)
                EXPECT_NE(Rendered(place.numbers[i], 1), Rendered(place.numbers[j], 1))
                    << place.numbers[i] << " and " << place.numbers[j];
    }
}

// The position slider draws its thumb one pixel below the channel's top.
TEST(SkinBitmaps, TheSliderThumbFitsInsideItsChannel) {
    constexpr int kTopMargin = 1;
    // The thumb's height plus its one-pixel offset must not exceed the channel's height, or it
    // would stick out below.
    EXPECT_LE(SkinBitmapSize(133).height() + kTopMargin, SkinBitmapSize(131).height());
    const QImage thumb = Rendered(133, 1);
    // The thumb's top-left pixel must be fully transparent.
    EXPECT_EQ(qAlpha(thumb.pixel(0, 0)), 0) << "the thumb's corners let the channel show through";
}

TEST(SkinBitmaps, TheApplicationIconIsSquareAndOffersDesktopSizes) {
    const QSize size = SkinBitmapSize(128);
    EXPECT_EQ(size.width(), size.height());
    const QIcon icon = controls::SkinIcon(128);
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    // The icon's own bitmap is square, and the icon must offer each of the sizes 16, 32, 48 and
    // 256 square.
    for (int side : {16, 32, 48, 256}) EXPECT_TRUE(sizes.contains(QSize(side, side))) << side;
}

}  // namespace
