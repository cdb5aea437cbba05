#pragma once

#include <array>

#include "platform/grid/grid_model.h"

namespace grid_test {

// The program's grid: seven columns of these widths, 24-pixel rows.
inline constexpr std::array<int, 7> kWidths = {50, 160, 50, 120, 120, 120, 60};
inline constexpr int kRowHeight = 24;

inline void useProgramWidths(platform::grid::GridModel& model) {
    for (int c = 0; c < 7; ++c) model.SetColumnWidth(c, kWidths[c]);
}

struct Point {
    int x;
    int y;
};

// The middle of cell (row, column) when nothing is scrolled; past the last column or
// row the pattern goes on.
inline Point centre(int row, int column) {
    int x = 0;
    for (int c = 0; c < column; ++c) x += c < 7 ? kWidths[c] : 60;
    x += (column < 7 ? kWidths[column] : 60) / 2;
    return {x, row * kRowHeight + kRowHeight / 2};
}

}  // namespace grid_test
