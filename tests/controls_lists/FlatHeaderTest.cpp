// The flat header: its strip behind and after the sections, the pushed-in
// section under a held button, the hot section, and the standard clicking
// and resizing it keeps.
#include <gtest/gtest.h>

#include <cmath>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>

#include "controls/FlatHeader.h"
#include "controls/SkinBitmaps.h"

namespace {

// Skin bitmap that the header stretches behind its sections and after the last one.
constexpr int kStripBitmap = 224;

// The strip stretched over a picture of `size`, as the header draws it.
QImage StripPicture(QSize size) {
    // Starts transparent, so the comparison sees only what the stretched bitmap covers.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(QRect(QPoint(0, 0), size), controls::SkinBitmap(kStripBitmap, 1.0));
    return picture;
}

// Grabs the viewport, where the sections are painted, in the same format StripPicture uses so the
// two compare pixel for pixel.
QImage Picture(controls::FlatHeader& header) {
    return header.viewport()->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(FlatHeaderText, EllipsisOnlyWhenTheTextDoesNotFitBetweenTheMargins) {
    const QFontMetrics metrics(controls::HeaderFont());
    const QString text = "Begin Time";
    // The width the text needs, rounded up, plus 10 for the margins; at exactly this width the
    // text is shown whole.
    const int fits = static_cast<int>(std::ceil(QFontMetricsF(controls::HeaderFont()).horizontalAdvance(text))) + 10;
    EXPECT_EQ(controls::HeaderSectionText(metrics, text, fits), text);
    EXPECT_EQ(controls::HeaderSectionText(metrics, text, fits + 40), text);
    // One pixel narrower, and the text is cut and ends in an ellipsis (U+2026).
    const QString cut = controls::HeaderSectionText(metrics, text, fits - 1);
    EXPECT_NE(cut, text);
    EXPECT_TRUE(cut.endsWith(QChar(0x2026))) << cut.toStdString();
}

TEST(FlatHeaderText, FaceIsTahomaWhenInstalledElseMsSansSerif) {
    // The match ignores case but needs the whole name: "tahoma" yields "Tahoma", while "Tahoma
    // Bold" and an empty list fall back to "MS Sans Serif".
    EXPECT_EQ(controls::HeaderFontFamily({"DejaVu Sans", "tahoma"}), "Tahoma");
    EXPECT_EQ(controls::HeaderFontFamily({"DejaVu Sans", "Tahoma Bold"}), "MS Sans Serif");
    EXPECT_EQ(controls::HeaderFontFamily({}), "MS Sans Serif");
}

TEST(FlatHeaderStrip, HeaderWithoutColumnsShowsTheStripOverItsWholeWidth) {
    QStandardItemModel model(0, 0);
    controls::FlatHeader header;
    header.setModel(&model);
    header.resize(300, 17);
    header.show();
    QApplication::processEvents();
    // With no sections, the whole viewport is the stretched strip.
    EXPECT_EQ(Picture(header), StripPicture(header.viewport()->size()));
}

class FlatHeaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Six titled columns with fixed widths totalling 505, which leaves part of the 600-wide
        // view for strip after the last section.
        const char* titles[] = {"ID", "Source", "Begin Time", "End Time", "Output", "Format"};
        const int widths[] = {25, 130, 80, 80, 130, 60};
        view.setModel(&model);
        view.setHeader(header);
        // Without stretching, the last section keeps its 60 and the strip shows after it.
        // Clickable sections give sectionClicked and the pushed-in state.
        header->setStretchLastSection(false);
        header->setSectionsClickable(true);
        for (int i = 0; i < 6; ++i) {
            model.setHeaderData(i, Qt::Horizontal, titles[i]);
            header->resizeSection(i, widths[i]);
        }
        view.resize(600, 100);
        view.show();
        QApplication::processEvents();
    }

    // Section i in viewport coordinates, spanning the full viewport height.
    QRect Section(int i) const {
        return QRect(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->viewport()->height());
    }

    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held) {
        // Events go straight to the viewport, where the header takes mouse input, with the held
        // buttons given explicitly so a move can carry a held left button.
        QMouseEvent event(type, QPointF(point), QPointF(header->viewport()->mapToGlobal(point)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(header->viewport(), &event);
    }
    void MoveHeld(QPoint point) { Mouse(QEvent::MouseMove, point, Qt::NoButton, Qt::LeftButton); }
    void MoveFree(QPoint point) { Mouse(QEvent::MouseMove, point, Qt::NoButton, Qt::NoButton); }

    QStandardItemModel model{0, 6};
    QTreeView view;
    controls::FlatHeader* header = new controls::FlatHeader(Qt::Horizontal, &view);
};

TEST_F(FlatHeaderTest, SectionsOverTheStripWithADividerAndTheStripAfterTheLast) {
    const QImage picture = Picture(*header);
    const QRgb shadow = header->palette().color(QPalette::Dark).rgb();
    const QRect source = Section(1);
    const QImage strip = StripPicture(QSize(source.width() - 1, source.height()));
    // Each section's right column is the Dark divider, and the strip is drawn over the remaining
    // width minus 1, so its pixels line up from the section's left edge.
    EXPECT_EQ(picture.pixel(source.right(), 8), shadow);
    EXPECT_EQ(picture.pixelColor(source.left(), 0), strip.pixelColor(0, 0));
    EXPECT_EQ(picture.pixelColor(source.left() + 2, source.bottom()), strip.pixelColor(2, source.bottom()));

    const int end = Section(5).right() + 1;
    const QRect rest(end, 0, header->viewport()->width() - end, header->viewport()->height());
    // Past the last section, the strip is stretched over just the remaining width.
    EXPECT_EQ(picture.copy(rest), StripPicture(rest.size()));
}

TEST_F(FlatHeaderTest, SectionUnderTheHeldButtonIsPushedInUntilTheMouseLeavesIt) {
    const QImage normal = Picture(*header);
    const QRect source = Section(1);
    const QRgb shadow = header->palette().color(QPalette::Dark).rgb();

    // Pressing on section 1 makes it the pressed item, drawn pushed in with Dark shadow along its
    // top and left, while section 2 stays untouched.
    Mouse(QEvent::MouseButtonPress, source.center(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(header->ButtonDown());
    EXPECT_EQ(header->PressedItem(), 1);
    QImage pressed = Picture(*header);
    EXPECT_EQ(pressed.pixel(source.left(), 0), shadow);
    EXPECT_EQ(pressed.pixel(source.left() + 40, 0), shadow);
    EXPECT_EQ(pressed.pixel(source.left(), source.bottom() - 2), shadow);
    EXPECT_NE(pressed.copy(source), normal.copy(source));
    EXPECT_EQ(pressed.copy(Section(2)), normal.copy(Section(2)));

    // Leaving the section with the button held clears the pressed item, and the header paints as
    // normal; coming back sets it again.
    MoveHeld(QPoint(source.center().x(), 60));  // below the header, button still held
    EXPECT_EQ(header->PressedItem(), -1);
    EXPECT_EQ(Picture(*header), normal);

    MoveHeld(source.center());
    EXPECT_EQ(header->PressedItem(), 1);
    // Releasing the button ends the press, and the header paints exactly as before.
    Mouse(QEvent::MouseButtonRelease, source.center(), Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(header->ButtonDown());
    EXPECT_EQ(Picture(*header), normal);
}

TEST_F(FlatHeaderTest, HotSectionFollowsTheMouseAndClearsWhenItLeaves) {
    EXPECT_EQ(header->HotItem(), -1);
    MoveFree(Section(3).center());
    EXPECT_EQ(header->HotItem(), 3);
    MoveFree(Section(0).center());
    EXPECT_EQ(header->HotItem(), 0);
    // Ten pixels past the last section is over the strip, where no section is hot.
    MoveFree(QPoint(Section(5).right() + 10, 5));
    EXPECT_EQ(header->HotItem(), -1);
    MoveFree(Section(4).center());
    // A Leave event clears the hot section even though the last move was over section 4.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(header->viewport(), &leave);
    EXPECT_EQ(header->HotItem(), -1);
}

TEST_F(FlatHeaderTest, ClickingAndResizingStayStandard) {
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);
    // A press and release on section 2 yields one sectionClicked carrying index 2.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, Section(2).center());
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toInt(), 2);

    const QPoint divider(Section(1).right(), 8);
    // Pressing on section 1's right edge grabs the divider, and dragging 40 to the right widens
    // the section from 130 to 170.
    Mouse(QEvent::MouseButtonPress, divider, Qt::LeftButton, Qt::LeftButton);
    MoveHeld(divider + QPoint(40, 0));
    Mouse(QEvent::MouseButtonRelease, divider + QPoint(40, 0), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(header->sectionSize(1), 170);
}

}  // namespace
