#pragma once

namespace platform::grid {

// One row or column as it lies on screen: its index, its first pixel and its size.
struct Span {
    int index = -1;
    int start = 0;
    int size = 0;
};

// A rectangle in viewport pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What lies under a point of the viewport. A divider names the row above it or the
// column left of it, whose size a drag there changes.
struct Hit {
    enum class Kind { Nothing, Cell, RowDivider, ColumnDivider };
    Kind kind = Kind::Nothing;
    int row = -1;
    int column = -1;
};

// How far either side of a line between header cells a press grabs it for resizing.
inline constexpr int kDividerGrip = 3;

}  // namespace platform::grid
