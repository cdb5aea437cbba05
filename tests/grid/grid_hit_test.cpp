// Which cell or divider lies under a viewport point, with the data scrolled.
#include <gtest/gtest.h>

#include "platform/grid/grid_model.h"
#include "tests/grid/grid_test_layout.h"

namespace {

using platform::grid::GridModel;
using platform::grid::Hit;
using Kind = platform::grid::Hit::Kind;

// Unscrolled, column 1 covers x 50 to 209, column 2 covers 210 to 259, and column 3 starts at 260
// and is cut off at 300. The model is asked directly, without any mouse events.
class HitTesting : public ::testing::Test {
protected:
    // 100 data rows; 300 pixels wide, so columns 1 to 4 do not all fit.
    GridModel model{7, 101, grid_test::kRowHeight, 60};
    void SetUp() override {
        grid_test::useProgramWidths(model);
        model.SetViewportSize(300, 230);
    }
};

// The -1 defaults are what a hit gives for a part that has no meaning: both for Nothing, the row
// for a column divider, the column for a row divider.
struct Probe {
    int x, y;
    Kind kind;
    int row = -1, column = -1;
};

void expectHits(const GridModel& model, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        Hit hit = model.HitTest(p.x, p.y);
        EXPECT_EQ(hit.kind, p.kind);
        EXPECT_EQ(hit.row, p.row);
        EXPECT_EQ(hit.column, p.column);
    }
}

// A divider is named after the column to its left or the row above it, and exists only in the
// header row or header column. Column 1's line at x 210 can be grabbed from 207 to 213, while 206
// is already the cell. Cells start on their first pixel and end before the next cell's, so y 47 is
// row 1 and y 48 is row 2; the viewport's own edges, 300 and 230, are outside.
TEST_F(HitTesting, UnscrolledCellsAndDividers) {
    expectHits(model, {
                          {10, 10, Kind::Cell, 0, 0},
                          {100, 10, Kind::Cell, 0, 1},
                          {10, 40, Kind::Cell, 1, 0},
                          {100, 40, Kind::Cell, 1, 1},
                          {100, 47, Kind::Cell, 1, 1},  // a line between data cells
                          {100, 49, Kind::Cell, 2, 1},
                          {210, 10, Kind::ColumnDivider, -1, 1},
                          {207, 10, Kind::ColumnDivider, -1, 1},
                          {213, 10, Kind::ColumnDivider, -1, 1},
                          {206, 10, Kind::Cell, 0, 1},
                          {50, 10, Kind::ColumnDivider, -1, 0},
                          {10, 24, Kind::RowDivider, 0, -1},
                          {10, 48, Kind::RowDivider, 1, -1},
                          {209, 40, Kind::Cell, 1, 1},  // column line, but not in the header
                          {100, 48, Kind::Cell, 2, 1},  // row line, but not in the header
                          {-1, 10, Kind::Nothing},
                          {300, 10, Kind::Nothing},
                          {10, 230, Kind::Nothing},
                      });
}

// Row 50 now starts at y 24 and column 3 at x 50, right after the headers. Column 3 is 120 wide,
// so column 4 starts at 170, and y 80 lies in row 52, which covers 72 to 95.
TEST_F(HitTesting, HeadersStayWhileTheDataScrolls) {
    model.SetScroll(50, 3);
    EXPECT_EQ(model.FirstVisibleRow(), 50);
    EXPECT_EQ(model.FirstVisibleColumn(), 3);
    expectHits(model, {
                          {10, 10, Kind::Cell, 0, 0},
                          {100, 10, Kind::Cell, 0, 3},
                          {200, 10, Kind::Cell, 0, 4},
                          {10, 30, Kind::Cell, 50, 0},
                          {100, 30, Kind::Cell, 50, 3},
                          {200, 80, Kind::Cell, 52, 4},
                          {170, 10, Kind::ColumnDivider, -1, 3},
                          {10, 48, Kind::RowDivider, 50, -1},
                          {10, 72, Kind::RowDivider, 51, -1},
                      });
    // CellRect gives viewport positions, and nothing for a cell that is scrolled out above or to
    // the left.
    auto cell = model.CellRect(51, 4);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->x, 170);
    EXPECT_EQ(cell->y, 48);
    EXPECT_FALSE(model.CellRect(49, 4));
    EXPECT_FALSE(model.CellRect(51, 2));
}

TEST_F(HitTesting, ScrollingStopsWhereTheLastRowsFill) {
    // 206 pixels below the header hold 8 whole rows; 250 right of it columns 5 and 6.
    EXPECT_EQ(model.MaxFirstRow(), 93);
    // Columns 5 and 6 need 120 + 60 = 180 pixels; column 4 would make it 300, more than the 250
    // there are.
    EXPECT_EQ(model.MaxFirstColumn(), 5);
    // Positions out of range are accepted and pulled to the nearest limit, at both ends.
    model.SetScroll(100000, 99);
    EXPECT_EQ(model.FirstVisibleRow(), 93);
    EXPECT_EQ(model.FirstVisibleColumn(), 5);
    model.SetScroll(-5, 0);
    EXPECT_EQ(model.FirstVisibleRow(), 1);
    EXPECT_EQ(model.FirstVisibleColumn(), 1);
}

// With 20 data rows the furthest first row is 20 - 8 + 1 = 13, so 90 is pulled back to it. Four
// data rows fit whole, which leaves 1, and they end at y 120, above the probe at 130.
TEST_F(HitTesting, FewerRowsPullTheScrollBack) {
    model.SetScroll(90, 1);
    model.行数(21);
    EXPECT_EQ(model.FirstVisibleRow(), 13);
    model.行数(5);
    EXPECT_EQ(model.FirstVisibleRow(), 1);
    expectHits(model, {{100, 130, Kind::Nothing}});  // below the last row
}

// The list holds just what is in view, however many rows there are. The start at 99990 is below
// the limit, 100000 - 8 + 1 = 99993, so it is taken as given.
TEST_F(HitTesting, VisibleRowsStartAtTheScrollPosition) {
    model.行数(100001);
    model.SetScroll(99990, 1);
    auto rows = model.VisibleRows();
    ASSERT_EQ(rows.size(), 10u);  // the header and 9 rows, the last partly shown
    EXPECT_EQ(rows[0].index, 0);
    EXPECT_EQ(rows[1].index, 99990);
    EXPECT_EQ(rows[9].index, 99998);
    EXPECT_EQ(model.MaxFirstRow(), 99993);
}

}  // namespace
