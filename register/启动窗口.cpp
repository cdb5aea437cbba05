/*
 * Looks each edit box up once while the window object is being constructed, then binds the named
 * references to slots of that same array. This relies on 各字段框 being declared, and so initialised,
 * before the references.
 */
#include "register/启动窗口.h"

#include <stdexcept>
#include <string>

namespace {

std::array<platform::EditBox*, 框表.size()> findBoxes(const 框查找& boxes) {
    std::array<platform::EditBox*, 框表.size()> found{};
    for (const 框表项& entry : 框表) {
        found[entry.field] = boxes(entry.name);
        // Every slot is checked here, so the initialisers below can dereference the pointers
        // without a test.
        if (found[entry.field] == nullptr)
            throw std::runtime_error(std::string("no edit box ") + entry.name);
    }
    return found;
}

// The field of a box named in the box table; any other name does not compile.
consteval std::size_t fieldOf(std::string_view name) {
    const int field = 框的字段(name);
    // Reaching the throw means the consteval call is no constant, which turns a misspelt name into
    // a build error.
    if (field < 0) throw "not a box of the box table";
    return static_cast<std::size_t>(field);
}

}  // namespace

启动窗口::启动窗口(platform::grid::GridModel& grid, const 框查找& boxes, platform::ErrorBox& box)
    : 高级表格1(grid),
      各字段框(findBoxes(boxes)),
      编辑框编号(*各字段框[fieldOf("编辑框编号")]),
      编辑框用户名(*各字段框[fieldOf("编辑框用户名")]),
      编辑框密码(*各字段框[fieldOf("编辑框密码")]),
      编辑框支付密码(*各字段框[fieldOf("编辑框支付密码")]),
      编辑框手机号(*各字段框[fieldOf("编辑框手机号")]),
      编辑框点数(*各字段框[fieldOf("编辑框点数")]),
      编辑框备注(*各字段框[fieldOf("编辑框备注")]),
      编辑框时间1(*各字段框[fieldOf("编辑框时间1")]),
      编辑框时间2(*各字段框[fieldOf("编辑框时间2")]),
      编辑框时间3(*各字段框[fieldOf("编辑框时间3")]),
      编辑框邮箱账号(*各字段框[fieldOf("编辑框邮箱账号")]),
      编辑框邮箱密码(*各字段框[fieldOf("编辑框邮箱密码")]),
      记录集1(box),
      记录集2(box) {}
