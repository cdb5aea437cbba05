#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform::grid {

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

    // The cursor cell; -1 when there is none.
    int 取光标行号() const;
    int 取光标列号() const;

    // Raised when the cursor moved by the user's mouse or keys (光标位置改变).
    std::function<void()> onCursorChanged;
    // Raised after anything the display shows has changed.
    std::function<void()> onChanged;

    // The rest of the interface (presses, drags, keys, sizes, hit testing) follows.
};

}  // namespace platform::grid
