// The property list's look and its splitter: the cells of a row, the grip,
// the drag and where it stops, and the mark on a refused value.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QToolTip>

#include "PropertyListFixture.h"
#include "controls/PropertyListGeometry.h"

namespace {

using Editor = controls::PropertyEditor;

// With the splitter at 150, every x from 145 to 155 inclusive is on the grip. That makes the grip
// 11 pixels wide.
TEST(PropertyListGeometry, GripReachesFivePixelsEitherSideOfTheSplitter) {
    for (int offset = -5; offset <= 5; ++offset) EXPECT_TRUE(controls::IsOnSplitterGrip(150 + offset, 150)) << offset;
    EXPECT_FALSE(controls::IsOnSplitterGrip(156, 150));
    EXPECT_FALSE(controls::IsOnSplitterGrip(144, 150));
}

// The result lies between 10 - viewportLeft and windowWidth - 11 - viewportLeft. For example, 300
// - 11 - 2 = 287. In the case {15, 16, 0} the upper bound 5 falls below the lower bound 10, and
// the lower bound wins.
TEST(PropertyListGeometry, SplitterStaysTenPixelsInsideTheWindowEdges) {
    struct Case {
        int x, windowWidth, viewportLeft, confined;
    };
    const Case cases[] = {
        {-40, 300, 0, 10}, {500, 300, 0, 289}, {150, 300, 0, 150}, {10, 300, 0, 10}, {289, 300, 0, 289},
        {-40, 300, 2, 8},  {500, 300, 2, 287}, {15, 16, 0, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(controls::ConfineSplitter(c.x, c.windowWidth, c.viewportLeft), c.confined) << c.x << " in " << c.windowWidth;
    }
}

TEST(PropertyListGeometry, RowCellsAroundTheSplitter) {
    // Row y 40..59, 300 wide, splitter at 120. The name fill stops one pixel short of the splitter
    // (119 wide), and its frame's corners are inclusive. The name text is inset 3 on each side,
    // giving 119 - 6 = 113. The value cell takes the remaining 180. The value text is shifted by 3
    // but keeps the full width.
    const controls::PropertyRowCells cells = controls::RowCells(QRect(0, 40, 300, 20), 120);
    EXPECT_EQ(cells.nameFill, QRect(0, 40, 119, 20));
    EXPECT_EQ(cells.nameFrame, QRect(QPoint(0, 40), QPoint(119, 60)));
    EXPECT_EQ(cells.nameText, QRect(3, 43, 113, 20));
    EXPECT_EQ(cells.valueCell, QRect(120, 40, 180, 20));
    EXPECT_EQ(cells.valueText, QRect(123, 43, 180, 20));
}

TEST(PropertyListGeometry, EditorsOverTheValueCell) {
    // The button sits flush right: 120 + 180 - 25 = 275. In a cell no wider than 25 it starts at
    // the cell's left and takes the cell's width, so a 12-pixel cell gives a 12-pixel button.
    EXPECT_EQ(controls::EditBoxRect(QRect(120, 40, 180, 20)), QRect(120, 40, 180, 17));
    EXPECT_EQ(controls::BrowseButtonRect(QRect(120, 40, 180, 20)), QRect(275, 40, 25, 17));
    EXPECT_EQ(controls::BrowseButtonRect(QRect(120, 40, 26, 20)), QRect(121, 40, 25, 17));
    EXPECT_EQ(controls::BrowseButtonRect(QRect(120, 40, 25, 20)), QRect(120, 40, 25, 17));
    EXPECT_EQ(controls::BrowseButtonRect(QRect(120, 40, 12, 20)), QRect(120, 40, 12, 17));
}

// Any name beginning with "video", in any case, gets the darker fill. A leading space stops the
// match.
TEST(PropertyListGeometry, NameCellDarkerForVideoRows) {
    const QColor dark(235, 235, 235);
    const QColor light(250, 250, 250);
    EXPECT_EQ(controls::NameCellColour("VIDEO size"), dark);
    EXPECT_EQ(controls::NameCellColour("Video bitrate"), dark);
    EXPECT_EQ(controls::NameCellColour("video"), dark);
    EXPECT_EQ(controls::NameCellColour("Audio codec"), light);
    EXPECT_EQ(controls::NameCellColour("Output format"), light);
    EXPECT_EQ(controls::NameCellColour(" Video size"), light);
}

class PropertyListDrawing : public testing_support::PropertyListFixture {
protected:
    void SetUp() override {
        // Rows are 20 pixels high, so the "VIDEO size" row covers y 40 to 59.
        Show({
            {"Clip video", "no", Editor::Combo, "no|yes|", true},
            {"Start time", "00:00:00.00", Editor::Edit, "", false},
            {"VIDEO size", "320x240", Editor::Combo, "320x240|", false},
            {"Audio codec", "AAC", Editor::Combo, "AAC|", true},
        });
    }

    // Each call grabs the viewport again, so a pixel read after a drag or mark sees the new
    // drawing.
    QImage Picture() { return list.viewport()->grab().toImage(); }
    QColor Pixel(QPoint point) { return Picture().pixelColor(point); }

    // y 30 lies in row 1, and only x matters for the splitter.
    void Press(int x) { QTest::mousePress(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 30)); }
    void Move(int x) {
        // The move carries LeftButton among the held buttons while its own button is NoButton, as
        // a drag move does.
        QMouseEvent move(QEvent::MouseMove, QPointF(x, 30), list.viewport()->mapToGlobal(QPointF(x, 30)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &move);
    }
    void Release(int x) { QTest::mouseRelease(list.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 30)); }
};

TEST_F(PropertyListDrawing, RowsDrawnWithTheirCellsAndSplitterAtHalfTheWidth) {
    const int splitter = list.SplitterPosition();
    EXPECT_EQ(splitter, list.viewport()->width() / 2);
    const QImage picture = Picture();
    // Row 2 is the "VIDEO" row, with the darker name fill. Rows 0 and 3 have the light one.
    EXPECT_EQ(picture.pixelColor(20, 41), QColor(235, 235, 235));  // VIDEO size
    EXPECT_EQ(picture.pixelColor(20, 61), QColor(250, 250, 250));  // Audio codec
    EXPECT_EQ(picture.pixelColor(20, 1), QColor(250, 250, 250));
    // The grey lines are the name frame's right edge one pixel left of the splitter, row 2's top
    // at y 40, and the last row's bottom at 4 × 20. Below the rows the viewport's base colour
    // shows.
    EXPECT_EQ(picture.pixelColor(splitter - 1, 50), QColor(200, 200, 200));
    EXPECT_EQ(picture.pixelColor(splitter + 60, 40), QColor(200, 200, 200));
    EXPECT_EQ(picture.pixelColor(splitter + 60, 80), QColor(200, 200, 200));  // the last row's bottom
    EXPECT_EQ(picture.pixelColor(splitter + 60, 90), list.palette().color(QPalette::Base));
}

TEST_F(PropertyListDrawing, PressWithinFivePixelsOfTheSplitterStartsADrag) {
    const int splitter = list.SplitterPosition();
    for (int offset : {5, -5}) {
        Press(splitter + offset);
        EXPECT_TRUE(list.IsTrackingSplitter()) << offset;
        // Releasing at the old splitter leaves its position unchanged, which the final check
        // relies on.
        Release(splitter);
    }
    for (int offset : {6, -6}) {
        Press(splitter + offset);
        EXPECT_FALSE(list.IsTrackingSplitter()) << offset;
        Release(splitter + offset);
    }
    EXPECT_EQ(list.SplitterPosition(), splitter);
}

TEST_F(PropertyListDrawing, DragShowsAnInvertedLineAndDropsTheSplitterWhereReleased) {
    const int splitter = list.SplitterPosition();
    Press(splitter);
    Move(splitter - 60);
    // While dragging, the line is drawn by inverting pixels: 255 becomes 0, and the 250 name fill
    // becomes 5.
    EXPECT_EQ(Pixel({splitter - 60, 150}), QColor(0, 0, 0));  // white background inverted
    EXPECT_EQ(Pixel({splitter - 60, 1}), QColor(5, 5, 5));     // the name fill inverted
    Release(splitter - 60);
    EXPECT_FALSE(list.IsTrackingSplitter());
    EXPECT_EQ(list.SplitterPosition(), splitter - 60);
    EXPECT_EQ(Pixel({splitter - 60, 150}), list.palette().color(QPalette::Base));
    // After the drop, the name frame's edge is drawn one pixel left of the new splitter.
    EXPECT_EQ(Pixel({splitter - 61, 50}), QColor(200, 200, 200));
}

TEST_F(PropertyListDrawing, DragStopsTenPixelsInsideTheControlsEdges) {
    // The limits of 10 and width - 11 are in the control's coordinates. The viewport's offset is
    // subtracted to compare them with the splitter's position.
    const int frame = list.viewport()->x();
    Press(list.SplitterPosition());
    Move(-100);
    Release(-100);
    EXPECT_EQ(list.SplitterPosition(), 10 - frame);
    Press(list.SplitterPosition());
    // A release far outside the control, with no move first, still drops the splitter at the
    // confined edge.
    Release(list.width() + 100);
    EXPECT_EQ(list.SplitterPosition(), list.width() - 11 - frame);
}

TEST_F(PropertyListDrawing, DragHidesTheOpenEditor) {
    ClickValue(1);
    ASSERT_TRUE(EditBox()->isVisible());
    // A press on the grip closes the open edit box before any move.
    Press(list.SplitterPosition());
    EXPECT_FALSE(EditBox()->isVisible());
    Release(list.SplitterPosition() + 30);
}

TEST_F(PropertyListDrawing, RefusedValueIsMarkedWithItsReasonAsTheValueCellsTooltip) {
    const int splitter = list.SplitterPosition();
    const QColor plain = Pixel({splitter + 60, 50});
    // Row 2 covers y 40 to 59, so y 50 is in it and y 10 lies in row 0.
    list.SetRowProblem(2, "The engine accepts sizes up to 4096x4096.");
    EXPECT_EQ(list.RowProblem(2), "The engine accepts sizes up to 4096x4096.");
    EXPECT_NE(Pixel({splitter + 60, 50}), plain);
    EXPECT_EQ(Pixel({splitter + 60, 10}), plain);  // other rows unmarked

    const QString reason = "The engine accepts sizes up to 4096x4096.";
    EXPECT_EQ(list.ProblemAt({splitter + 60, 50}), reason);
    // The marked area starts at the splitter column itself and covers every y of the row. The
    // pixel just left of the splitter is the name cell, which has no reason.
    EXPECT_EQ(list.ProblemAt({splitter, 41}), reason);
    EXPECT_EQ(list.ProblemAt({splitter - 1, 50}), "");  // the name cell
    EXPECT_EQ(list.ProblemAt({splitter + 60, 70}), "");  // another row
    EXPECT_EQ(list.ProblemAt({splitter + 60, 150}), "");  // below the rows
    QHelpEvent help(QEvent::ToolTip, QPoint(splitter + 60, 50), list.viewport()->mapToGlobal(QPoint(splitter + 60, 50)));
    // A tooltip help event over the marked cell shows the reason as its text.
    QApplication::sendEvent(list.viewport(), &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), reason);

    list.ClearRowProblem(2);
    EXPECT_EQ(list.RowProblem(2), "");
    EXPECT_EQ(list.ProblemAt({splitter + 60, 50}), "");
    EXPECT_EQ(Pixel({splitter + 60, 50}), plain);

    list.SetRowProblem(3, "refused");
    // A problem set on row 3 does not survive clear(). Row 0 of the rebuilt list has none.
    list.clear();
    list.AddItem(rows[3]);
    EXPECT_EQ(list.RowProblem(0), "");
}

}  // namespace
