// Row counts, cell texts and sizes as the program and the user's dividers change them.
#include <gtest/gtest.h>

#include <string>

#include "platform/grid/grid_model.h"
#include "tests/grid/grid_test_layout.h"

namespace {

using platform::grid::GridModel;
using platform::grid::MouseButton;

// Starts with the header row alone. Both counters are hooked up at the end of SetUp, so the widths
// and the header text set there are not counted.
class Rows : public ::testing::Test {
protected:
    GridModel model{7, 1, grid_test::kRowHeight, 60};
    int changes = 0;
    int raised = 0;
    platform::grid::Listeners::Subscription changed, cursorChanged;

    void SetUp() override {
        grid_test::useProgramWidths(model);
        model.SetCellData(0, 1, 1, "    用户名");
        model.SetViewportSize(694, 230);
        changed = model.onChanged([this] { ++changes; });
        cursorChanged = model.onCursorChanged([this] { ++raised; });
    }
    // Each text names its own cell, as "2:6" for row 2, column 6, so a text that ended up in the
    // wrong place would show.
    void fill(int rows) {
        model.行数(rows);
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < 7; ++c)
                model.SetCellData(r, c, 1, std::to_string(r) + ":" + std::to_string(c));
    }
    void clickAt(int row, int column) {
        auto at = grid_test::centre(row, column);
        model.MousePress(at.x, at.y, MouseButton::Left);
        model.MouseRelease(at.x, at.y, MouseButton::Left);
    }
    // Takes a point on a divider line of the unscrolled grid, then moves it by dx, dy in one step.
    void dragDivider(int x, int y, int dx, int dy) {
        model.MousePress(x, y, MouseButton::Left);
        model.MouseMove(x + dx, y + dy);
        model.MouseRelease(x + dx, y + dy, MouseButton::Left);
    }
};

// The changed width of column 4 and the header text must survive, while the new rows come with
// empty texts and the default height.
TEST_F(Rows, GrowingAddsEmptyRowsAndKeepsTheRest) {
    fill(3);
    model.SetColumnWidth(4, 33);
    model.行数(6);
    EXPECT_EQ(model.行数(), 6);
    EXPECT_EQ(model.GetCellData(2, 6, 1), "2:6");
    EXPECT_EQ(model.GetCellData(5, 3, 1), "");
    EXPECT_EQ(model.GetCellData(0, 1, 1), "    用户名");
    EXPECT_EQ(model.ColumnWidth(4), 33);
    EXPECT_EQ(model.RowHeight(5), grid_test::kRowHeight);
}

TEST_F(Rows, ShrinkingDropsRowsWithTheirTexts) {
    fill(6);
    model.行数(3);
    EXPECT_EQ(model.GetCellData(3, 1, 1), "");  // not a cell any more
    EXPECT_FALSE(model.SetCellData(3, 1, 1, "x"));
    model.行数(6);
    EXPECT_EQ(model.GetCellData(3, 1, 1), "");  // came back empty
    EXPECT_EQ(model.GetCellData(2, 1, 1), "2:1");
    EXPECT_EQ(model.GetCellData(0, 1, 1), "    用户名");
}

// A count of 5 keeps rows 0 to 4, so the cursor on row 5 is lost; a count of 4 still keeps row 3
// and the cursor on it.
TEST_F(Rows, ShrinkingPastTheCursorDropsItWithoutTheEvent) {
    fill(6);
    clickAt(5, 2);
    model.行数(5);
    EXPECT_EQ(model.取光标行号(), -1);
    EXPECT_EQ(model.取光标列号(), -1);
    clickAt(3, 2);
    model.行数(4);  // row 3 stays
    EXPECT_EQ(model.取光标行号(), 3);
    EXPECT_EQ(model.取光标列号(), 2);
    model.行数(1);
    EXPECT_EQ(model.取光标行号(), -1);
    EXPECT_EQ(raised, 2);  // the two clicks only
}

// The click at y 60 still lands in row 2, which starts at 24 + 34 = 58 after the drag. The changes
// counter is cleared afterwards because the drag and the click announce themselves.
TEST_F(Rows, CountsOfZeroOrLessChangeNothing) {
    fill(4);
    dragDivider(25, 48, 0, 10);  // row 1 now 34 high
    clickAt(2, 2);
    changes = 0;
    for (int k : {0, -1, -100}) model.行数(k);
    EXPECT_EQ(model.行数(), 4);
    EXPECT_EQ(model.GetCellData(3, 6, 1), "3:6");
    EXPECT_EQ(model.RowHeight(1), 34);
    EXPECT_EQ(model.取光标行号(), 2);
    EXPECT_EQ(changes, 0);
}

// Setting the count, even to the same value, puts row heights back to the default but leaves
// column widths alone. Row 1's line is dragged before the header's, since a taller header would
// move it from y 48 to 54. Column 2's line is at 235 + 25 = 260.
TEST_F(Rows, TheSameCountKeepsTextsAndCursorButResetsDraggedHeights) {
    fill(4);
    clickAt(2, 3);
    dragDivider(25, 48, 0, 10);                              // row 1's bottom line
    dragDivider(25, 24, 0, 6);                               // the header row's bottom line
    dragDivider(grid_test::centre(0, 2).x + 25, 12, 30, 0);  // column 2's right line
    EXPECT_EQ(model.RowHeight(0), 30);
    EXPECT_EQ(model.RowHeight(1), 34);
    EXPECT_EQ(model.ColumnWidth(2), 80);
    changes = 0;
    model.行数(4);
    EXPECT_EQ(model.RowHeight(0), grid_test::kRowHeight);
    EXPECT_EQ(model.RowHeight(1), grid_test::kRowHeight);
    EXPECT_EQ(model.ColumnWidth(2), 80);
    EXPECT_EQ(model.GetCellData(3, 6, 1), "3:6");
    EXPECT_EQ(model.取光标行号(), 2);
    EXPECT_EQ(model.取光标列号(), 3);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(raised, 1);  // the click only; resizing raises nothing
}

// The drag would make column 2 50 - 500 wide; it stops at 0 and takes nothing from column 1.
TEST_F(Rows, DraggingADividerNeverGoesBelowZero) {
    dragDivider(grid_test::centre(0, 2).x + 25, 12, -500, 0);
    EXPECT_EQ(model.ColumnWidth(2), 0);
    EXPECT_EQ(model.ColumnWidth(1), 160);
}

TEST_F(Rows, CellTextsAreKeptAsGivenAndOnlyOnCells) {
    model.行数(3);
    const std::string text = "  张三 \t\n";
    EXPECT_TRUE(model.SetCellData(2, 0, 1, text));
    EXPECT_EQ(model.GetCellData(2, 0, 1), text);
    struct Bad {
        int row, column, kind;
    };
    // With 3 rows the valid cells are rows 0 to 2 and columns 0 to 6. The last entry is a real
    // cell, refused for its third argument alone; the check after the loop shows that its text
    // stayed empty.
    for (Bad b : {Bad{3, 1, 1}, Bad{-1, 1, 1}, Bad{1, 7, 1}, Bad{1, -1, 1}, Bad{1, 1, 2}}) {
        SCOPED_TRACE(std::to_string(b.row) + "," + std::to_string(b.column));
        EXPECT_FALSE(model.SetCellData(b.row, b.column, b.kind, "x"));
        EXPECT_EQ(model.GetCellData(b.row, b.column, b.kind), "");
    }
    EXPECT_EQ(model.GetCellData(1, 1, 1), "");
    EXPECT_EQ(raised, 0);
}

// Unlike a drag, which stops at 0, a negative size passed in is refused outright, while 0 is
// accepted. Asking for the size of a missing row or column gives -1.
TEST_F(Rows, SizesOnlyForRowsAndColumnsAndNotNegative) {
    EXPECT_FALSE(model.SetColumnWidth(7, 10));
    EXPECT_FALSE(model.SetColumnWidth(-1, 10));
    EXPECT_FALSE(model.SetColumnWidth(3, -1));
    EXPECT_FALSE(model.SetRowHeight(1, 10));  // no data row yet
    EXPECT_TRUE(model.SetColumnWidth(3, 0));
    EXPECT_EQ(model.ColumnWidth(3), 0);
    EXPECT_EQ(model.ColumnWidth(7), -1);
    EXPECT_EQ(model.RowHeight(1), -1);
}

// The four are the row count, the text, the width and the cursor. With column 1 now 10 wide the
// click at x 130 lands in column 3, which still moves the cursor once.
TEST_F(Rows, EveryVisibleChangeIsAnnounced) {
    model.行数(3);
    model.SetCellData(1, 1, 1, "a");
    model.SetColumnWidth(1, 10);
    model.SetScroll(2, 1);  // nothing to scroll: no change
    clickAt(1, 1);
    EXPECT_EQ(changes, 4);
}

}  // namespace
