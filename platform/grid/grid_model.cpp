/*
 * Holds the grid's texts, sizes and cursor, and reports changes to its listeners. Setters check
 * their arguments first and leave everything alone when they refuse. Changes to rows or sizes go
 * through layoutChanged, which repairs the scroll position before anyone is told; a new text only
 * raises the plain change notice.
 */
#include "platform/grid/grid_model.h"

#include <algorithm>

namespace platform::grid {

// The sizes of the vectors rely on columns_ and rows_ being declared, and so initialised, before
// them.
GridModel::GridModel(int columns, int rows, int rowHeight, int columnWidth)
    : columns_(std::max(1, columns)),
      rows_(std::max(1, rows)),
      designRowHeight_(std::max(0, rowHeight)),
      cells_(static_cast<size_t>(rows_) * columns_),
      rowHeights_(rows_, designRowHeight_),
      columnWidths_(columns_, std::max(0, columnWidth)) {}

int GridModel::行数() const { return rows_; }

void GridModel::行数(int rows) {
    if (rows <= 0) return;
    rows_ = rows;
    // Texts keep their place because cells lie row after row and the column count stays the same;
    // added rows are empty.
    cells_.resize(static_cast<size_t>(rows_) * columns_);
    // Every row returns to the design height, including rows resized before.
    rowHeights_.assign(rows_, designRowHeight_);
    // The program's own change: the cursor just goes, without the event.
    if (cursor_.row >= rows_) cursor_ = Cell{};
    layoutChanged();
}

int GridModel::列数() const { return columns_; }

bool GridModel::isCell(int row, int column) const {
    return row >= 0 && row < rows_ && column >= 0 && column < columns_;
}

bool GridModel::SetCellData(int row, int column, int kind, const std::string& text) {
    if (kind != 1 || !isCell(row, column)) return false;
    // With 4 columns, cell (2, 1) is at 2 * 4 + 1 = 9. The cast makes the product size_t, not int.
    cells_[static_cast<size_t>(row) * columns_ + column] = text;
    changed();
    return true;
}

std::string GridModel::GetCellData(int row, int column, int kind) const {
    if (kind != 1 || !isCell(row, column)) return {};
    return cells_[static_cast<size_t>(row) * columns_ + column];
}

bool GridModel::SetColumnWidth(int column, int width) {
    if (column < 0 || column >= columns_ || width < 0) return false;
    columnWidths_[column] = width;
    layoutChanged();
    return true;
}

bool GridModel::SetRowHeight(int row, int height) {
    if (row < 0 || row >= rows_ || height < 0) return false;
    rowHeights_[row] = height;
    layoutChanged();
    return true;
}

int GridModel::RowHeight(int row) const { return row >= 0 && row < rows_ ? rowHeights_[row] : -1; }

int GridModel::ColumnWidth(int column) const {
    return column >= 0 && column < columns_ ? columnWidths_[column] : -1;
}

int GridModel::取光标行号() const { return cursor_.row; }

int GridModel::取光标列号() const { return cursor_.column; }

void GridModel::layoutChanged() {
    // Fewer rows or other sizes can lower the last useful scroll position, so both are clamped
    // again before the revision grows and listeners look.
    firstRow_ = std::clamp(firstRow_, 1, MaxFirstRow());
    firstColumn_ = std::clamp(firstColumn_, 1, MaxFirstColumn());
    ++layoutRevision_;
    changed();
}

}  // namespace platform::grid
