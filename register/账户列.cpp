/*
 * Writes the headers as plain cells of row 0 and sets the widths. An entry's position is its
 * column, and the form reads these columns as fields, so the order must stay that of the fields.
 */
#include "register/账户列.h"

#include "platform/grid/grid_model.h"

namespace {

struct 列 {
    const char* header;
    int width;
};

// The leading spaces belong to the headers.
constexpr 列 账户列[] = {
    {"编号", 50},           {"    用户名", 160},    {"点数", 50},     {"    购买时间1", 120},
    {"    购买时间2", 120}, {"    购买时间3", 120}, {"    备注", 60},
};

}  // namespace

void 设置账户列(platform::grid::GridModel& grid) {
    int column = 0;
    for (const auto& c : 账户列) {
        grid.SetCellData(0, column, 1, c.header);
        grid.SetColumnWidth(column, c.width);
        ++column;
    }
}
