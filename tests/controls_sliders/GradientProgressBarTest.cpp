/*
 * Paints GradientProgressBar at 339 x 6 and compares whole columns of its grabbed pixels with the
 * expected tube shades. Paint() builds a fresh bar for each range and value. Colours gathers the
 * fixed tube colours and two shadow colours taken from the bar's palette. Column() reads a column
 * top to bottom, and Describe() spells it out in hex when a check fails.
 */
#include "controls/GradientProgressBar.h"

#include "LogicalPixels.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

// The main window's bars are 339 x 6.
LogicalPixels Paint(int lower, int upper, int position) {
    controls::GradientProgressBar bar;
    bar.setGeometry(0, 0, 339, 6);
    bar.setRange(lower, upper);
    bar.setValue(position);
    return LogicalPixels(bar);
}

struct Colours {
    QColor track{209, 224, 252};
    QColor base{110, 153, 238};
    QColor light1{161, 204, 238};
    QColor light2{212, 255, 238};
    QColor dark1{59, 102, 187};
    QColor dark2{8, 51, 136};
    QColor shadow;
    QColor middleShadow;

    Colours() {
        const controls::GradientProgressBar bar;
        // In 8-bit channels, as the bar paints them.
        shadow = QColor(bar.palette().color(QPalette::Dark).rgb());
        const QColor deep = QColor(bar.palette().color(QPalette::Shadow).rgb());
        // Steps half the signed difference, truncated toward zero, from the first colour: for 160
        // and 105, (105 - 160) / 2 = -27, giving 133.
        const auto halfway = [](int from, int to) { return (to - from) / 2 + from; };
        middleShadow = QColor(halfway(shadow.red(), deep.red()), halfway(shadow.green(), deep.green()),
                              halfway(shadow.blue(), deep.blue()));
    }
};

std::vector<QColor> Column(const LogicalPixels& image, int x) {
    std::vector<QColor> column;
    for (int y = 0; y < image.Size().height(); ++y) column.push_back(image.At(x, y));
    return column;
}

std::string Describe(const std::vector<QColor>& column) {
    std::string text;
    for (const QColor& c : column) text += c.name().toStdString() + " ";
    return text;
}

TEST(GradientProgressBar, AtTheLowerEndShowsOnlyTheTrack) {
    const Colours colours;
    for (const auto& [lower, upper, position] : {std::tuple{0, 100, 0}, {10, 20, 10}, {5, 5, 5}}) {
        const LogicalPixels image = Paint(lower, upper, position);
        // Every 13th column is sampled; with no done width, the empty range 5..5 included, neither
        // the tube nor its shadows appear.
        for (int x = 0; x < image.Size().width(); x += 13) {
            EXPECT_EQ(Column(image, x), std::vector<QColor>(6, colours.track)) << lower << ".." << upper << " x " << x;
        }
    }
}

TEST(GradientProgressBar, HalfwayDrawsTheTubeWithShadowsBesideItsEnd) {
    const Colours c;
    const LogicalPixels image = Paint(0, 100, 50);   // done part 169 pixels wide
    const auto expect = [&](int x, std::vector<QColor> column) {
        EXPECT_EQ(Column(image, x), column) << "column " << x << ": " << Describe(Column(image, x));
    };
    // The done part covers columns 0 to 168. Column 0 is the plain base edge, columns 1 to 166
    // carry the tube's bands, and 167 and 168 close its right end. The two shadow columns 169 and
    // 170 then lead into the track.
    expect(0, {c.base, c.base, c.base, c.base, c.base, c.base});
    expect(1, {c.base, c.light1, c.light2, c.light1, c.base, c.dark1});
    expect(80, {c.dark1, c.base, c.light1, c.base, c.dark1, c.dark2});
    expect(166, {c.dark1, c.base, c.light2, c.base, c.dark1, c.dark2});
    expect(167, {c.dark1, c.base, c.dark1, c.dark1, c.dark1, c.dark2});
    expect(168, {c.dark1, c.dark2, c.dark2, c.dark2, c.dark2, c.dark2});
    expect(169, std::vector<QColor>(6, c.middleShadow));
    expect(170, std::vector<QColor>(6, c.shadow));
    expect(171, std::vector<QColor>(6, c.track));
    expect(338, std::vector<QColor>(6, c.track));
}

TEST(GradientProgressBar, AtTheUpperEndFillsTheWholeWidth) {
    const Colours c;
    // 339 × 100 / 100 = 339, so the tube reaches the last column and its shadows would start at
    // 339, past the bar.
    const LogicalPixels image = Paint(0, 100, 100);
    EXPECT_EQ(Column(image, 0), std::vector<QColor>(6, c.base));
    EXPECT_EQ(Column(image, 200), (std::vector<QColor>{c.dark1, c.base, c.light1, c.base, c.dark1, c.dark2}));
    // The right edge closes the tube; the shadows fall outside the bar.
    EXPECT_EQ(Column(image, 338), (std::vector<QColor>{c.dark1, c.dark2, c.dark2, c.dark2, c.dark2, c.dark2}));
}

}  // namespace
