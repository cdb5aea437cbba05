// The cursor under presses, drags, releases, right presses and keys, and when the
// event is raised, checked against tables of steps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/grid/grid_model.h"
#include "tests/grid/grid_test_layout.h"

namespace {

using platform::grid::GridKey;
using platform::grid::GridModel;
using platform::grid::MouseButton;
using Cell = std::pair<int, int>;

// What 取光标行号() and 取光标列号() give when there is no cursor. In the raised lists {kNone} and {}
// differ: the first is one event whose handler saw no cursor, the second is no event at all.
constexpr Cell kNone{-1, -1};

// One input to the model. Mouse steps normally name a cell, and run() aims at its middle; the
// lines between cells can't be reached that way, so pixels switches to a raw viewport point.
struct Step {
    enum Op { Press, Drag, Release, Right, Key, CtrlKey };
    Op op;
    int row = 0;
    int column = 0;
    GridKey key = GridKey::Enter;
    bool pixels = false;  // row and column are a point's y and x
};

Step press(int r, int c) { return {Step::Press, r, c}; }
Step drag(int r, int c) { return {Step::Drag, r, c}; }
Step release(int r, int c) { return {Step::Release, r, c}; }
Step right(int r, int c) { return {Step::Right, r, c}; }
// The point is stored y first, to match row before column: pressPixel(210, 12) becomes row 12,
// column 210, and run() turns that back into x 210, y 12.
Step pressPixel(int x, int y) { return {Step::Press, y, x, GridKey::Enter, true}; }
Step releasePixel(int x, int y) { return {Step::Release, y, x, GridKey::Enter, true}; }
// Row and column stay 0 for keys. run() still works out a point from them, but its key branches
// don't use it.
Step key(GridKey k) { return {Step::Key, 0, 0, k}; }
Step ctrlKey(GridKey k) { return {Step::CtrlKey, 0, 0, k}; }

std::vector<Step> click(int r, int c) { return {press(r, c), release(r, c)}; }

struct Case {
    std::string name;
    int rows;                 // 行数, header row included
    std::vector<Step> setup;  // events raised here are not counted
    std::vector<Step> steps;
    Cell cursor;               // where the cursor ends
    std::vector<Cell> raised;  // the cursor as each event's handler saw it
};

// Plays tables of cases on one model: setup brings the grid to a starting state, the steps are
// what is tested, then the final cursor and the log of events are compared. Rows, cursor and
// scroll are reset between cases, but column widths are not, so a case that really dragged a
// column divider would shift the cells for the cases after it.
class CursorTable : public ::testing::Test {
protected:
    // A viewport that shows all seven columns and nine data rows.
    GridModel model{7, 1, grid_test::kRowHeight, 60};
    // Declared before the subscription whose callback writes to it, so that the subscription is
    // destroyed first.
    std::vector<Cell> raised;
    platform::grid::Listeners::Subscription cursorChanged;

    void SetUp() override {
        grid_test::useProgramWidths(model);
        model.SetViewportSize(694, 230);
        // Reads the cursor inside the handler, so the tables also check that the cursor has
        // already moved when the event arrives.
        cursorChanged = model.onCursorChanged(
            [this] { raised.emplace_back(model.取光标行号(), model.取光标列号()); });
    }

    void run(const Step& step) {
        // centre() knows nothing of scrolling; it fits here because check() scrolls back to row 1,
        // column 1 before each case.
        auto at = step.pixels ? grid_test::Point{step.column, step.row}
                              : grid_test::centre(step.row, step.column);
        switch (step.op) {
            case Step::Press:
                model.MousePress(at.x, at.y, MouseButton::Left);
                break;
            case Step::Drag:
                model.MouseMove(at.x, at.y);
                break;
            case Step::Release:
                model.MouseRelease(at.x, at.y, MouseButton::Left);
                break;
            // The release belongs to the same step, so no right button is still down when the next
            // step runs.
            case Step::Right:
                model.MousePress(at.x, at.y, MouseButton::Right);
                model.MouseRelease(at.x, at.y, MouseButton::Right);
                break;
            case Step::Key:
                model.KeyPress(step.key);
                break;
            case Step::CtrlKey:
                model.KeyPress(step.key, true);
                break;
        }
    }

    void check(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Cases such as a lone press end with the button down. If this release raises an
            // event, raised.clear() below wipes it before the tested steps.
            model.MouseRelease(-1, -1, MouseButton::Left);  // ends the last case's press
            model.行数(1);                                  // drops any cursor
            // Growing again from the header row alone gives each case new data rows.
            model.行数(c.rows);
            model.SetScroll(1, 1);
            for (const Step& s : c.setup) run(s);
            raised.clear();
            for (const Step& s : c.steps) run(s);
            EXPECT_EQ(Cell(model.取光标行号(), model.取光标列号()), c.cursor);
            EXPECT_EQ(raised, c.raised);
        }
    }
};

// The cursor follows the button down, but the event waits for the release and is raised only if
// the cursor then differs from where it was before the press. With the cursor on (1,1), pressing
// (2,2), dragging to (1,1) and releasing raises nothing. A drag that began on a data cell is held
// to the data cells: over header (0,4) it takes row 1, over (2,0) column 1, and below the last row
// it stays on row 3.
TEST_F(CursorTable, LeftPressesDragsAndReleasesOnDataCells) {
    // Four rows are the header and data rows 1 to 3, ending at y 96, so (5,2) at y 132 is inside
    // the viewport but on no cell.
    check({
        {"click on a data cell", 4, {}, click(2, 3), {2, 3}, {{2, 3}}},
        {"press alone raises nothing yet", 4, {}, {press(2, 3)}, {2, 3}, {}},
        {"click on the cursor cell", 4, click(2, 3), click(2, 3), {2, 3}, {}},
        {"click below the last row", 4, click(2, 3), click(5, 2), {2, 3}, {}},
        {"click right of the last column", 4, {}, click(1, 8), kNone, {}},
        {"drag carries the cursor",
         4,
         {},
         {press(1, 1), drag(2, 2), drag(3, 4), release(3, 4)},
         {3, 4},
         {{3, 4}}},
        {"drag back to where it was",
         4,
         click(1, 1),
         {press(2, 2), drag(1, 1), release(1, 1)},
         {1, 1},
         {}},
        {"drag onto the headers stays on data",
         4,
         {},
         {press(2, 2), drag(0, 4), drag(2, 0), release(2, 0)},
         {2, 1},
         {{2, 1}}},
        {"drag below the last row",
         4,
         {},
         {press(1, 2), drag(6, 2), release(6, 2)},
         {3, 2},
         {{3, 2}}},
        {"drag starting on the cursor cell",
         4,
         click(2, 2),
         {press(2, 2), drag(3, 5), release(3, 5)},
         {3, 5},
         {{3, 5}}},
        {"press outside the cells drags nothing",
         4,
         {},
         {press(5, 2), drag(2, 2), release(2, 2)},
         kNone,
         {}},
    });
}

// A header press raises the event at once, even if the cursor was already on its target cell: row
// 1 for a column header, column 1 for a row header, (1,1) for the corner. The release raises a
// second one only if a drag has left that cell. With no data rows the press clears the cursor and
// still raises, yet a drag along the headers then sets it to row 1. The divider cases hit x 210
// (50 + 160) and y 48 (2 * 24), where a press moves no cursor.
TEST_F(CursorTable, LeftPressesOnHeaders) {
    check({
        {"column header", 4, {}, {press(0, 3)}, {1, 3}, {{1, 3}}},
        {"column header, released", 4, {}, click(0, 3), {1, 3}, {{1, 3}}},
        {"row header", 4, {}, click(2, 0), {2, 1}, {{2, 1}}},
        {"corner", 4, click(3, 5), click(0, 0), {1, 1}, {{1, 1}}},
        {"header whose cell holds the cursor", 4, click(1, 3), click(0, 3), {1, 3}, {{1, 3}}},
        {"header, then a drag",
         4,
         {},
         {press(0, 3), drag(2, 5), release(2, 5)},
         {2, 5},
         {{1, 3}, {2, 5}}},
        {"header, drag away and back",
         4,
         {},
         {press(0, 3), drag(2, 5), drag(1, 3), release(1, 3)},
         {1, 3},
         {{1, 3}}},
        {"no data rows: header", 1, {}, click(0, 3), kNone, {kNone}},
        {"no data rows: corner", 1, {}, click(0, 0), kNone, {kNone}},
        {"no data rows: header, then a drag",
         1,
         {},
         {press(0, 3), drag(0, 4), release(0, 4)},
         {1, 4},
         {kNone, {1, 4}}},
        {"no data rows: header clears a right-pressed cursor",
         1,
         {right(0, 2)},
         click(0, 3),
         kNone,
         {kNone}},
        {"divider between column headers",
         4,
         click(2, 2),
         {pressPixel(210, 12), releasePixel(210, 12)},
         {2, 2},
         {}},
        {"divider between row headers",
         4,
         click(2, 2),
         {pressPixel(25, 48), releasePixel(25, 48)},
         {2, 2},
         {}},
    });
}

// A right press picks its cell as a left press does, headers included, but raises nothing. The
// next left click is compared with the cursor it left: the same cell stays silent, another cell
// raises. On an empty grid it sets the cursor to row 1 although no such row exists, unlike a left
// header press, which clears it.
TEST_F(CursorTable, RightPressesMoveWithoutTheEvent) {
    check({
        {"data cell", 4, click(1, 1), {right(2, 2)}, {2, 2}, {}},
        {"column header", 4, {}, {right(0, 4)}, {1, 4}, {}},
        {"row header", 4, {}, {right(3, 0)}, {3, 1}, {}},
        {"then a left click on the same cell",
         4,
         {},
         {right(2, 2), press(2, 2), release(2, 2)},
         {2, 2},
         {}},
        {"then a left click on another cell",
         4,
         {},
         {right(2, 2), press(3, 3), release(3, 3)},
         {3, 3},
         {{3, 3}}},
        {"outside the cells", 4, click(1, 1), {right(6, 2)}, {1, 1}, {}},
        {"no data rows: header", 1, {}, {right(0, 2)}, {1, 2}, {}},
        {"no data rows: corner", 1, {}, {right(0, 0)}, {1, 1}, {}},
    });
}

// A key that moves the cursor raises at once, one event per move; a key that is stopped at an edge
// raises nothing. Column 0 and row 0 are never reached. Tab runs along the row and on to column 1
// of the next, so (2,6) goes to (3,1), and it stops on the last cell. A page is longer than this
// grid, so PageDown from row 1 ends on row 3.
TEST_F(CursorTable, KeysMoveTheCursorWithinTheDataCells) {
    check({
        {"no cursor: nothing moves",
         4,
         {},
         {key(GridKey::Down), key(GridKey::Tab), ctrlKey(GridKey::End)},
         kNone,
         {}},
        {"down", 4, click(2, 3), {key(GridKey::Down)}, {3, 3}, {{3, 3}}},
        {"down on the last row", 4, click(3, 3), {key(GridKey::Down)}, {3, 3}, {}},
        {"up on the first row", 4, click(1, 3), {key(GridKey::Up)}, {1, 3}, {}},
        {"up", 4, click(2, 3), {key(GridKey::Up)}, {1, 3}, {{1, 3}}},
        {"left and right",
         4,
         click(2, 3),
         {key(GridKey::Left), key(GridKey::Right), key(GridKey::Right)},
         {2, 4},
         {{2, 2}, {2, 3}, {2, 4}}},
        {"left stops at column 1", 4, click(2, 1), {key(GridKey::Left)}, {2, 1}, {}},
        {"right stops at the last column", 4, click(2, 6), {key(GridKey::Right)}, {2, 6}, {}},
        {"home and end",
         4,
         click(2, 3),
         {key(GridKey::Home), key(GridKey::End)},
         {2, 6},
         {{2, 1}, {2, 6}}},
        {"ctrl home and ctrl end",
         4,
         click(2, 3),
         {ctrlKey(GridKey::Home), ctrlKey(GridKey::End)},
         {3, 6},
         {{1, 1}, {3, 6}}},
        {"tab", 4, click(2, 3), {key(GridKey::Tab)}, {2, 4}, {{2, 4}}},
        {"tab from the last column", 4, click(2, 6), {key(GridKey::Tab)}, {3, 1}, {{3, 1}}},
        {"tab on the last cell", 4, click(3, 6), {key(GridKey::Tab)}, {3, 6}, {}},
        {"enter", 4, click(2, 3), {key(GridKey::Enter)}, {2, 3}, {}},
        {"page down and up in a short grid",
         4,
         click(1, 2),
         {key(GridKey::PageDown), key(GridKey::PageUp)},
         {1, 2},
         {{3, 2}, {1, 2}}},
        {"a right-pressed cursor moves too",
         4,
         {right(2, 2)},
         {key(GridKey::Down)},
         {3, 2},
         {{3, 2}}},
        {"no data rows: down stays on row 1", 1, {right(0, 2)}, {key(GridKey::Down)}, {1, 2}, {}},
    });
}

TEST_F(CursorTable, ProgramChangesNeverRaise) {
    model.行数(11);
    run(press(5, 2));
    run(release(5, 2));
    // Forgets the click's own event, so that whatever is logged from here on comes from the
    // program's calls.
    raised.clear();
    model.SetCellData(5, 2, 1, "x");
    model.行数(11);
    EXPECT_EQ(model.取光标行号(), 5);
    // A count of 5 keeps rows 0 to 4, so row 5 is the first one dropped.
    model.行数(5);  // the cursor's row goes
    EXPECT_EQ(model.取光标行号(), -1);
    EXPECT_EQ(model.取光标列号(), -1);
    EXPECT_TRUE(raised.empty());
}

// Paging and keeping the cursor in sight in a grid taller than the viewport, which
// shows 8 whole data rows.
class TallGrid : public ::testing::Test {
protected:
    // The header and data rows 1 to 100.
    GridModel model{7, 101, grid_test::kRowHeight, 60};
    int raised = 0;
    platform::grid::Listeners::Subscription cursorChanged;

    void SetUp() override {
        grid_test::useProgramWidths(model);
        model.SetViewportSize(694, 230);
        cursorChanged = model.onCursorChanged([this] { ++raised; });
    }
    // Right only while nothing is scrolled, because centre() ignores the scroll position; the
    // tests below click before they scroll.
    void clickAt(int row, int column) {
        auto at = grid_test::centre(row, column);
        model.MousePress(at.x, at.y, MouseButton::Left);
        model.MouseRelease(at.x, at.y, MouseButton::Left);
    }
};

// A page is the 8 whole rows, so row 1 goes to 9. The grid scrolls just far enough to show row 9
// whole: rows 2 to 9, hence first row 2. The three events are the click and the two keys.
TEST_F(TallGrid, PageKeysMoveByTheVisibleRows) {
    EXPECT_EQ(model.PageRows(), 8);
    clickAt(1, 2);
    model.KeyPress(GridKey::PageDown);
    EXPECT_EQ(model.取光标行号(), 9);
    EXPECT_EQ(model.FirstVisibleRow(), 2);
    model.KeyPress(GridKey::PageUp);
    EXPECT_EQ(model.取光标行号(), 1);
    EXPECT_EQ(model.FirstVisibleRow(), 1);
    EXPECT_EQ(raised, 3);
}

// Row 8 is the last whole row at the start, so one Down must scroll by one. The furthest scroll
// shows rows 93 to 100, as 100 - 8 + 1 = 93. Four events: the click, Down, Ctrl+End and Ctrl+Home;
// PageDown on the last row adds none.
TEST_F(TallGrid, KeysKeepTheCursorInSight) {
    clickAt(8, 1);
    model.KeyPress(GridKey::Down);
    EXPECT_EQ(model.FirstVisibleRow(), 2);
    model.KeyPress(GridKey::End, true);
    EXPECT_EQ(model.取光标行号(), 100);
    EXPECT_EQ(model.FirstVisibleRow(), model.MaxFirstRow());
    EXPECT_EQ(model.MaxFirstRow(), 93);
    model.KeyPress(GridKey::PageDown);  // already on the last row
    EXPECT_EQ(model.取光标行号(), 100);
    model.KeyPress(GridKey::Home, true);
    EXPECT_EQ(model.FirstVisibleRow(), 1);
    EXPECT_EQ(raised, 4);
}

// The header row stays in place while the data scrolls, so centre(0, 2) still hits it at row 50.
// The cursor goes to row 1 of the data, not to the first row in view.
TEST_F(TallGrid, ColumnHeaderPressScrollsBackToRowOne) {
    model.SetScroll(50, 1);
    auto at = grid_test::centre(0, 2);
    model.MousePress(at.x, at.y, MouseButton::Left);
    EXPECT_EQ(model.取光标行号(), 1);
    EXPECT_EQ(model.FirstVisibleRow(), 1);
}

// Both moves are far below the 230-pixel viewport, yet each brings in just one more row: the
// cursor goes to row 9, then to 10, with rows 3 to 10 in view. The distance doesn't count, and the
// event still waits for the release.
TEST_F(TallGrid, DragBelowTheViewportScrollsOneRowAtATime) {
    auto from = grid_test::centre(2, 2);
    model.MousePress(from.x, from.y, MouseButton::Left);
    model.MouseMove(from.x, 400);
    model.MouseMove(from.x, 401);
    EXPECT_EQ(model.取光标行号(), 10);
    EXPECT_EQ(model.FirstVisibleRow(), 3);
    model.MouseRelease(from.x, 401, MouseButton::Left);
    EXPECT_EQ(raised, 1);
}

}  // namespace
