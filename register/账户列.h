#pragma once

namespace platform::grid {
class GridModel;
}

// The list's seven column headers and widths, column 0 to 6.
void 设置账户列(platform::grid::GridModel& grid);
