#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/grid/grid_geometry.h"
#include "platform/grid/grid_listeners.h"

namespace platform::grid {

enum class MouseButton { Left, Right };
enum class GridKey { Up, Down, Left, Right, PageUp, PageDown, Home, End, Tab, Enter };

// The grid's rules, with no display: rows, cells, sizes, the cursor cell and when the
// cursor event 光标位置改变 is raised. The widget is a view that feeds it presses and keys.
class GridModel {
public:
    // Design values: one header row and one header column.
    GridModel(int columns, int rows, int rowHeight, int columnWidth);

    // 行数 counts the header row. A write of 0 or less changes nothing.
    int 行数() const;
    void 行数(int rows);
    int 列数() const;

    // Kind 1 is a text. False, with nothing changed, when (row, column) is not a cell.
    bool SetCellData(int row, int column, int kind, const std::string& text);
    // The cell's text; the empty text when (row, column) is not a cell.
    std::string GetCellData(int row, int column, int kind) const;
    bool SetColumnWidth(int column, int width);

    // Sizes in pixels; false when not a row, or the height is negative. -1 when not a
    // row or column.
    bool SetRowHeight(int row, int height);
    int RowHeight(int row) const;
    int ColumnWidth(int column) const;

    // The cursor cell; -1 when there is none.
    int 取光标行号() const;
    int 取光标列号() const;

    // 光标位置改变: the user's mouse or keys moved the cursor, or pressed a header. The
    // callback is called until the subscription is dropped.
    [[nodiscard]] Listeners::Subscription onCursorChanged(std::function<void()> callback) {
        return cursorChanged_.add(std::move(callback));
    }
    // After anything the display shows has changed.
    [[nodiscard]] Listeners::Subscription onChanged(std::function<void()> callback) {
        return changed_.add(std::move(callback));
    }

    // --- The view. The header row and column stay put; the data scrolls by whole rows
    // and columns. Without a viewport size nothing but the headers' origin is on screen.
    void SetViewportSize(int width, int height);
    // Clamped to 1 .. MaxFirstRow() and 1 .. MaxFirstColumn().
    void SetScroll(int firstRow, int firstColumn);
    int FirstVisibleRow() const { return firstRow_; }
    int FirstVisibleColumn() const { return firstColumn_; }
    // The last scroll positions that still fill the viewport.
    int MaxFirstRow() const;
    int MaxFirstColumn() const;
    // Data rows that fit in the viewport: PageUp and PageDown move this far (at least 1).
    int PageRows() const;
    // The header first, then the data rows (columns) that show, partly shown ones too.
    std::vector<Span> VisibleRows() const;
    std::vector<Span> VisibleColumns() const;
    // The cell's rectangle when it shows.
    std::optional<Rect> CellRect(int row, int column) const;
    Hit HitTest(int x, int y) const;
    // Scrolls so that the data cell shows whole (as far as the viewport allows).
    void EnsureVisible(int row, int column);
    // Grows whenever rows, sizes, the viewport or the scroll position change, so a
    // view can tell when its scroll bars need work.
    unsigned LayoutRevision() const { return layoutRevision_; }

    // --- The user. Points in viewport pixels.
    void MousePress(int x, int y, MouseButton button);
    void MouseMove(int x, int y);
    void MouseRelease(int x, int y, MouseButton button);
    // Ctrl matters for Home and End only. Without a cursor a key does nothing.
    void KeyPress(GridKey key, bool ctrl = false);

private:
    struct Cell {
        int row = -1;
        int column = -1;
        bool operator==(const Cell&) const = default;
    };
    struct Press {
        enum class Kind { None, Cell, Header, RowResize, ColumnResize };
        Kind kind = Kind::None;
        Cell reference;  // the cursor to compare with at release
        int index = -1;  // the row or column being resized
        int origin = 0;  // the pointer's coordinate at the press
        int startSize = 0;
    };

    bool isCell(int row, int column) const;
    int lastRow() const { return rows_ - 1; }
    int lastColumn() const { return columns_ - 1; }
    Cell clampToData(int row, int column) const;
    Cell headerTarget(int row, int column) const;
    Cell keyTarget(GridKey key, bool ctrl) const;
    // Moves the cursor; true when it changed.
    bool moveCursor(Cell to, bool scrollTo);
    void pressLeft(const Hit& hit, int x, int y);
    void pressRight(const Hit& hit);
    void changed() { changed_.notify(); }
    void layoutChanged();

    int dataHeight() const;
    int dataWidth() const;
    int rowUnder(int y) const;
    int columnUnder(int x) const;
    std::optional<Hit> dividerAt(int x, int y) const;

    int columns_;
    int rows_;
    int designRowHeight_;
    std::vector<std::string> cells_;  // row after row, columns_ texts each
    std::vector<int> rowHeights_;
    std::vector<int> columnWidths_;
    Cell cursor_;
    Press press_;
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
    int firstRow_ = 1;
    int firstColumn_ = 1;
    unsigned layoutRevision_ = 0;
    Listeners cursorChanged_;
    Listeners changed_;
};

}  // namespace platform::grid
