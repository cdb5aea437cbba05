#pragma once

#include <bitset>
#include <string>

#include "platform/core/edit_box.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "platform/grid/grid_model.h"

namespace platform {
class ErrorBox;
}

// The twelve edit boxes of the account form.
struct 账户表单 {
    platform::EditBox* 编辑框编号;
    platform::EditBox* 编辑框用户名;
    platform::EditBox* 编辑框密码;
    platform::EditBox* 编辑框支付密码;
    platform::EditBox* 编辑框手机号;
    platform::EditBox* 编辑框点数;
    platform::EditBox* 编辑框备注;
    platform::EditBox* 编辑框时间1;
    platform::EditBox* 编辑框时间2;
    platform::EditBox* 编辑框时间3;
    platform::EditBox* 编辑框邮箱账号;
    platform::EditBox* 编辑框邮箱密码;
};

// The window's controls and database objects, as the handlers reach them by name.
// The controls belong to whoever built them; the database objects to the window.
struct 启动窗口 {
    启动窗口(platform::grid::GridModel& grid, const 账户表单& boxes, platform::ErrorBox& box);

    platform::grid::GridModel& 高级表格1;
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
    std::bitset<12> 未读字段;

    // What the grid's cell-editing handlers remember between their two events.
    int editRow = -1;
    int editColumn = -1;
    std::string editCellText;
};
