#pragma once

#include <array>
#include <string_view>

// The box table: the edit box that shows field f of an account, and whose text a save
// writes back into field f. Entry f is field f's.
struct 框表项 {
    int field;
    const char* name;
};

inline constexpr std::array<框表项, 12> 框表 = {{
    {0, "编辑框编号"},
    {1, "编辑框用户名"},
    {2, "编辑框点数"},
    {3, "编辑框时间1"},
    {4, "编辑框时间2"},
    {5, "编辑框时间3"},
    {6, "编辑框备注"},
    {7, "编辑框手机号"},
    {8, "编辑框邮箱账号"},
    {9, "编辑框邮箱密码"},
    {10, "编辑框密码"},
    {11, "编辑框支付密码"},
}};

// The field whose box has that name; -1 when the table has no box of that name.
constexpr int 框的字段(std::string_view name) {
    for (const 框表项& entry : 框表)
        if (name == entry.name) return entry.field;
    return -1;
}

static_assert(
    [] {
        for (std::size_t f = 0; f < 框表.size(); ++f)
            if (框表[f].field != static_cast<int>(f) || 框的字段(框表[f].name) != 框表[f].field)
                return false;
        return true;
    }(),
    "the box table lists each field once, in field order, each box under its own name");
