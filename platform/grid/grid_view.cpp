// The model's screen geometry: scroll position, visible spans and hit testing. Every
// walk starts at the first visible row or column, so its cost is the viewport's, not
// the grid's.
#include <algorithm>
#include <cstdlib>

#include "platform/grid/grid_model.h"

namespace platform::grid {

namespace {

// The smallest first index from which every item up to last still fits in room.
int firstThatFits(const std::vector<int>& sizes, int last, int floor, int room) {
    int first = last;
    int used = sizes[last];
    while (first > floor && used + sizes[first - 1] <= room) {
        --first;
        used += sizes[first];
    }
    return first;
}

std::vector<Span> spansFrom(const std::vector<int>& sizes, int first, int extent) {
    std::vector<Span> spans;
    if (extent <= 0) return spans;
    spans.push_back({0, 0, sizes[0]});
    int at = sizes[0];
    for (int i = first; i < static_cast<int>(sizes.size()) && at < extent; ++i) {
        spans.push_back({i, at, sizes[i]});
        at += sizes[i];
    }
    return spans;
}

const Span* spanAt(const std::vector<Span>& spans, int pixel) {
    for (const Span& s : spans)
        if (pixel >= s.start && pixel < s.start + s.size) return &s;
    return nullptr;
}

// The span whose far edge lies within the grip of pixel; the nearest, the later on a tie
// so that a column dragged to nothing can be pulled open again.
std::optional<Span> edgeNear(const std::vector<Span>& spans, int pixel) {
    std::optional<Span> best;
    int bestDistance = kDividerGrip + 1;
    for (const Span& s : spans) {
        int distance = std::abs(pixel - (s.start + s.size));
        if (distance <= bestDistance && distance <= kDividerGrip) {
            best = s;
            bestDistance = distance;
        }
    }
    return best;
}

// The row (column) of sizes under pixel at, scrolled to first: first - 1 over the header,
// sizes.size() past the last. Past the viewport's edge it is the first one not wholly shown,
// so that a drag there scrolls one at a time.
int indexUnder(const std::vector<int>& sizes, int first, int viewport, int at) {
    if (at < sizes[0]) return first - 1;
    const int count = static_cast<int>(sizes.size());
    int start = sizes[0];
    for (int i = first; i < count; ++i) {
        const int end = start + sizes[i];
        if (at < end || end > viewport) return i;
        start = end;
    }
    return count;
}

}  // namespace

int GridModel::dataHeight() const { return std::max(0, viewportHeight_ - rowHeights_[0]); }

int GridModel::dataWidth() const { return std::max(0, viewportWidth_ - columnWidths_[0]); }

void GridModel::SetViewportSize(int width, int height) {
    if (width == viewportWidth_ && height == viewportHeight_) return;
    viewportWidth_ = width;
    viewportHeight_ = height;
    layoutChanged();
}

void GridModel::SetScroll(int firstRow, int firstColumn) {
    firstRow = std::clamp(firstRow, 1, MaxFirstRow());
    firstColumn = std::clamp(firstColumn, 1, MaxFirstColumn());
    if (firstRow == firstRow_ && firstColumn == firstColumn_) return;
    firstRow_ = firstRow;
    firstColumn_ = firstColumn;
    ++layoutRevision_;
    changed();
}

int GridModel::MaxFirstRow() const {
    if (lastRow() < 1) return 1;
    return firstThatFits(rowHeights_, lastRow(), 1, dataHeight());
}

int GridModel::MaxFirstColumn() const {
    if (lastColumn() < 1) return 1;
    return firstThatFits(columnWidths_, lastColumn(), 1, dataWidth());
}

int GridModel::PageRows() const {
    int room = dataHeight();
    int count = 0;
    int r = firstRow_;
    for (; r < rows_ && rowHeights_[r] <= room; ++r, ++count) room -= rowHeights_[r];
    // Past the last row a page is as long as design rows would make it.
    if (r >= rows_ && designRowHeight_ > 0) count += room / designRowHeight_;
    return std::max(1, count);
}

std::vector<Span> GridModel::VisibleRows() const {
    return spansFrom(rowHeights_, firstRow_, viewportHeight_);
}

std::vector<Span> GridModel::VisibleColumns() const {
    return spansFrom(columnWidths_, firstColumn_, viewportWidth_);
}

std::optional<Rect> GridModel::CellRect(int row, int column) const {
    auto rows = VisibleRows();
    auto columns = VisibleColumns();
    auto r = std::find_if(rows.begin(), rows.end(), [&](const Span& s) { return s.index == row; });
    auto c = std::find_if(columns.begin(), columns.end(),
                          [&](const Span& s) { return s.index == column; });
    if (r == rows.end() || c == columns.end()) return std::nullopt;
    return Rect{c->start, r->start, c->size, r->size};
}

std::optional<Hit> GridModel::dividerAt(int x, int y) const {
    // Only lines between header cells grab: column lines in the header row, row lines
    // in the header column; in the corner the nearer line wins.
    std::optional<Span> column, row;
    if (y < rowHeights_[0]) column = edgeNear(VisibleColumns(), x);
    if (x < columnWidths_[0]) row = edgeNear(VisibleRows(), y);
    if (column && row) {
        int dx = std::abs(x - (column->start + column->size));
        int dy = std::abs(y - (row->start + row->size));
        if (dx <= dy) row.reset();
    }
    if (column) return Hit{Hit::Kind::ColumnDivider, -1, column->index};
    if (row) return Hit{Hit::Kind::RowDivider, row->index, -1};
    return std::nullopt;
}

Hit GridModel::HitTest(int x, int y) const {
    if (x < 0 || y < 0 || x >= viewportWidth_ || y >= viewportHeight_) return {};
    if (auto divider = dividerAt(x, y)) return *divider;
    auto rows = VisibleRows();
    auto columns = VisibleColumns();
    const Span* row = spanAt(rows, y);
    const Span* column = spanAt(columns, x);
    if (!row || !column) return {};
    return Hit{Hit::Kind::Cell, row->index, column->index};
}

int GridModel::rowUnder(int y) const {
    return indexUnder(rowHeights_, firstRow_, viewportHeight_, y);
}

int GridModel::columnUnder(int x) const {
    return indexUnder(columnWidths_, firstColumn_, viewportWidth_, x);
}

void GridModel::EnsureVisible(int row, int column) {
    int firstRow = firstRow_;
    int firstColumn = firstColumn_;
    if (row >= 1 && row <= lastRow())
        firstRow = row < firstRow_ ? row : firstThatFits(rowHeights_, row, firstRow_, dataHeight());
    if (column >= 1 && column <= lastColumn())
        firstColumn = column < firstColumn_
                          ? column
                          : firstThatFits(columnWidths_, column, firstColumn_, dataWidth());
    SetScroll(firstRow, firstColumn);
}

}  // namespace platform::grid
