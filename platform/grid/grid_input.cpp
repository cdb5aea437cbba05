// How the user's presses, drags and keys move the cursor, and when they raise
// 光标位置改变.
#include <algorithm>

#include "platform/grid/grid_model.h"

namespace platform::grid {

// Brings any position to the nearest data cell, skipping header row and column 0: in a grid of 5
// rows, row 9 becomes 4 and row 0 becomes 1.
GridModel::Cell GridModel::clampToData(int row, int column) const {
    // max after min: a grid without data rows still clamps to row 1.
    return {std::max(1, std::min(row, lastRow())), std::max(1, std::min(column, lastColumn()))};
}

// Maps a header cell to the first data cell beside it: (0, 3) gives (1, 3), and the corner gives
// (1, 1).
GridModel::Cell GridModel::headerTarget(int row, int column) const {
    return {row == 0 ? 1 : row, column == 0 ? 1 : column};
}

// Tells the display but does not raise the cursor event; callers decide when that is due. The
// cursor is set first, so listeners already see the new cell.
bool GridModel::moveCursor(Cell to, bool scrollTo) {
    if (to == cursor_) return false;
    cursor_ = to;
    if (scrollTo) EnsureVisible(to.row, to.column);
    changed();
    return true;
}

void GridModel::MousePress(int x, int y, MouseButton button) {
    Hit hit = HitTest(x, y);
    if (button == MouseButton::Right)
        pressRight(hit);
    else
        pressLeft(hit, x, y);
}

void GridModel::pressLeft(const Hit& hit, int x, int y) {
    press_ = Press{};
    switch (hit.kind) {
        case Hit::Kind::Nothing:
            return;
        case Hit::Kind::RowDivider:
            // Keeps the pointer's position and the size at the press, from which MouseMove works
            // out each new size.
            press_ = {Press::Kind::RowResize, {}, hit.row, y, rowHeights_[hit.row]};
            return;
        case Hit::Kind::ColumnDivider:
            press_ = {Press::Kind::ColumnResize, {}, hit.column, x, columnWidths_[hit.column]};
            return;
        case Hit::Kind::Cell:
            break;
    }
    if (hit.row > 0 && hit.column > 0) {
        // Stored before the move, so the reference is the cursor from before the press. A click on
        // another cell thus raises the event at release, and a click on the cursor's own cell does
        // not.
        press_ = {Press::Kind::Cell, cursor_};
        moveCursor({hit.row, hit.column}, false);
        return;
    }
    // Without data rows there is no cell to go to, so the cursor is cleared to -1, -1.
    moveCursor(rows_ > 1 ? headerTarget(hit.row, hit.column) : Cell{}, true);
    cursorChanged_.notify();
    // That press had its event; the release raises another only for a drag after it.
    press_ = {Press::Kind::Header, cursor_};
}

// Moves the cursor without raising the cursor event, and leaves press_ alone, so a left drag in
// progress goes on.
void GridModel::pressRight(const Hit& hit) {
    if (hit.kind != Hit::Kind::Cell) return;
    bool header = hit.row == 0 || hit.column == 0;
    moveCursor(header ? headerTarget(hit.row, hit.column) : Cell{hit.row, hit.column}, header);
}

void GridModel::MouseMove(int x, int y) {
    switch (press_.kind) {
        case Press::Kind::Cell:
        case Press::Kind::Header:
            // Dragging moves the cursor at once but leaves the event to the release, so a long
            // drag raises it once at most.
            moveCursor(clampToData(rowUnder(y), columnUnder(x)), true);
            break;
        case Press::Kind::RowResize:
            // Pressed at y 100 on a row of height 20, the pointer at 130 gives 50. At 70 the sum
            // is -10, raised to 0 because SetRowHeight refuses negative sizes.
            SetRowHeight(press_.index, std::max(0, press_.startSize + y - press_.origin));
            break;
        case Press::Kind::ColumnResize:
            SetColumnWidth(press_.index, std::max(0, press_.startSize + x - press_.origin));
            break;
        case Press::Kind::None:
            break;
    }
}

void GridModel::MouseRelease(int, int, MouseButton button) {
    if (button != MouseButton::Left) return;
    Press done = press_;
    // Cleared before the notice, so a callback finds no gesture in progress.
    press_ = Press{};
    bool moving = done.kind == Press::Kind::Cell || done.kind == Press::Kind::Header;
    // Compares end with start only: a drag that returns to its first cell raises nothing.
    if (moving && cursor_ != done.reference) cursorChanged_.notify();
}

GridModel::Cell GridModel::keyTarget(GridKey key, bool ctrl) const {
    const Cell at = cursor_;
    switch (key) {
        case GridKey::Up:
            return clampToData(at.row - 1, at.column);
        case GridKey::Down:
            return clampToData(at.row + 1, at.column);
        case GridKey::Left:
            return clampToData(at.row, at.column - 1);
        case GridKey::Right:
            return clampToData(at.row, at.column + 1);
        case GridKey::PageUp:
            return clampToData(at.row - PageRows(), at.column);
        case GridKey::PageDown:
            return clampToData(at.row + PageRows(), at.column);
        case GridKey::Home:
            return clampToData(ctrl ? 1 : at.row, 1);
        case GridKey::End:
            return clampToData(ctrl ? lastRow() : at.row, lastColumn());
        // Walks along the row, then to the first column of the next one; on the last cell it
        // stays.
        case GridKey::Tab:
            if (at.column < lastColumn()) return {at.row, at.column + 1};
            if (at.row < lastRow()) return {at.row + 1, 1};
            return at;
        case GridKey::Enter:
            return at;
    }
    return at;
}

void GridModel::KeyPress(GridKey key, bool ctrl) {
    if (cursor_.row < 0) return;
    // A key that leaves the cursor in place, such as Enter or Up in row 1, raises no event.
    if (moveCursor(keyTarget(key, ctrl), true)) cursorChanged_.notify();
}

}  // namespace platform::grid
