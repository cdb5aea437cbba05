#pragma once

#include <array>
#include <bitset>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/edit_box.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/grid/grid_model.h"
#include "register/框表.h"

namespace platform {
class ErrorBox;
}

// Gives the edit box of that name, or null when there is none.
using 框查找 = std::function<platform::EditBox*(std::string_view name)>;

// The window's controls and database objects, as the handlers reach them by name.
// The controls belong to whoever built them; the database objects to the window.
struct 启动窗口 {
    // Takes each box of the box table from boxes; throws std::runtime_error naming the
    // first box that boxes does not give.
    启动窗口(platform::grid::GridModel& grid, const 框查找& boxes, platform::ErrorBox& box);

    platform::grid::GridModel& 高级表格1;
    // The box of each field, as the box table names it; the named boxes below are these.
    const std::array<platform::EditBox*, 框表.size()> 各字段框;
    platform::EditBox& 编辑框编号;
    platform::EditBox& 编辑框用户名;
    platform::EditBox& 编辑框密码;
    platform::EditBox& 编辑框支付密码;
    platform::EditBox& 编辑框手机号;
    platform::EditBox& 编辑框点数;
    platform::EditBox& 编辑框备注;
    platform::EditBox& 编辑框时间1;
    platform::EditBox& 编辑框时间2;
    platform::EditBox& 编辑框时间3;
    platform::EditBox& 编辑框邮箱账号;
    platform::EditBox& 编辑框邮箱密码;

    platform::db::DBConnection 数据库连接1;
    platform::db::RecordSet 记录集1;
    platform::db::RecordSet 记录集2;

    // The fields whose box the last show filled from a failed read: the box holds no text
    // of the account, so a save stores nothing over them until the person types there.
    std::bitset<框表.size()> 未读字段;

    // What the grid's cell-editing handlers remember between their two events.
    int editRow = -1;
    int editColumn = -1;
    std::string editCellText;
};
