/*
 * Describes the window as data: the controls with their parent, place and caption, then the
 * stacking, the tab order, the grid and the handler bound to each event. The parts refer to one
 * another by control name only, so renaming a control means changing every list here, the box
 * table, and the grid lookup in the loader. An event's handler name must likewise be one that the
 * handler table supplies, or binding fails and the window does not load.
 */
#include "register/启动窗口_设计.h"

namespace {

using platform::ControlKind;
using platform::FormDesign;

// Serves both as the parent in the control entries and as the key of the group's stacking list, so
// it must equal the group box's own name.
constexpr char kGroup[] = "分组框1";
// Read-only because a save looks its record up by the text of this box: a number typed over it
// would send the form's texts to another account.
constexpr unsigned kNumberBox =
    platform::ReadOnly | platform::CentredText | platform::ButtonFaceBase;

// Coordinates of a grouped control count from the group box. 编辑框时间1 at x 402 in the group at x 30
// lands at 432, in line with 编辑框时间2, which sits at 432 on the window itself. Such window-level
// controls overlap the group box, and the stacking list names them ahead of it.
FormDesign makeDesign() {
    using enum ControlKind;
    namespace ev = platform::event;
    // The grid begins with its header row alone, and its seven columns match the seven headers set
    // on creation, which also replace the width of 60.
    return FormDesign{
        .name = "启动窗口",
        .caption = "Kestrune",
        .outerWidth = 871,
        .outerHeight = 528,
        .controls =
            {
                {"高级表格1", Grid, "", 32, 32, 696, 232, ""},
                {"按钮读取全部", Button, "", 742, 56, 72, 32, "读取全部"},
                {"按钮清除", Button, "", 742, 104, 72, 32, "清除"},
                {"按钮添加", Button, "", 742, 152, 72, 32, "添加"},
                {"按钮删除", Button, "", 742, 200, 72, 32, "删除"},
                {"分组框1", GroupBox, "", 30, 273, 704, 216, ""},
                {"标签1", Label, kGroup, 16, 16, 32, 24, "编号："},
                {"编辑框编号", EditBox, kGroup, 56, 16, 48, 20, "", kNumberBox},
                {"标签2", Label, kGroup, 120, 17, 40, 24, "用户名："},
                {"编辑框用户名", EditBox, kGroup, 170, 16, 134, 20, ""},
                {"标签3", Label, kGroup, 129, 44, 32, 24, "密码："},
                {"编辑框密码", EditBox, kGroup, 170, 45, 133, 20, ""},
                {"按钮保存", Button, kGroup, 11, 55, 64, 40, "保存"},
                {"标签10", Label, kGroup, 112, 72, 56, 24, "支付密码："},
                {"编辑框支付密码", EditBox, kGroup, 171, 74, 96, 24, ""},
                {"标签4", Label, kGroup, 110, 101, 52, 24, "手机编号："},
                {"编辑框手机号", EditBox, kGroup, 170, 104, 101, 20, ""},
                {"标签11", Label, kGroup, 131, 136, 33, 24, "点数："},
                {"编辑框点数", EditBox, kGroup, 171, 135, 48, 24, ""},
                {"标签12", Label, kGroup, 132, 159, 38, 44, "备注："},
                {"编辑框备注", EditBox, kGroup, 170, 167, 72, 32, ""},
                {"标签7", Label, "", 367, 288, 57, 24, "购买时间1"},
                {"编辑框时间1", EditBox, kGroup, 402, 14, 112, 24, ""},
                {"标签6", Label, "", 367, 318, 57, 24, "购买时间2"},
                {"编辑框时间2", EditBox, "", 432, 320, 112, 24, ""},
                {"标签9", Label, "", 367, 350, 57, 24, "购买时间3"},
                {"编辑框时间3", EditBox, "", 431, 353, 112, 24, ""},
                {"标签5", Label, kGroup, 336, 111, 55, 24, "邮箱账号"},
                {"编辑框邮箱账号", EditBox, kGroup, 401, 112, 160, 24, ""},
                {"标签8", Label, "", 369, 415, 52, 24, "邮箱密码"},
                {"编辑框邮箱密码", EditBox, "", 430, 416, 160, 24, ""},
            },
        .stacking =
            {
                {"",
                 {"编辑框邮箱密码", "编辑框时间2", "编辑框时间3", "标签9", "标签8", "标签7",
                  "标签6", "分组框1", "按钮删除", "按钮添加", "按钮清除", "按钮读取全部",
                  "高级表格1"}},
                {kGroup,
                 {"编辑框备注", "标签12", "编辑框点数", "标签11", "编辑框邮箱账号", "编辑框时间1",
                  "编辑框支付密码", "标签10", "标签5", "按钮保存", "编辑框手机号", "编辑框密码",
                  "编辑框用户名", "编辑框编号", "标签4", "标签3", "标签2", "标签1"}},
            },
        .tabOrder = {"高级表格1", "按钮读取全部", "按钮清除", "按钮添加", "按钮删除", "编辑框编号",
                     "编辑框用户名", "编辑框密码", "编辑框手机号", "按钮保存", "编辑框支付密码",
                     "编辑框时间1", "编辑框邮箱账号", "编辑框时间3", "编辑框时间2",
                     "编辑框邮箱密码", "编辑框点数", "编辑框备注"},
        .grid = {.columns = 7, .rows = 1, .rowHeight = 24, .columnWidth = 60},
        .events =
            {
                {"启动窗口", ev::kCreated, "启动窗口_已创建"},
                {"按钮读取全部", ev::kClicked, "按钮读取全部_被单击"},
                {"按钮清除", ev::kClicked, "按钮清除_被单击"},
                {"按钮添加", ev::kClicked, "按钮添加_被单击"},
                {"按钮删除", ev::kClicked, "按钮删除_被单击"},
                {"按钮保存", ev::kClicked, "按钮保存_被单击"},
                {"高级表格1", ev::kCursorMoved, "高级表格1_光标位置改变"},
                {"高级表格1", ev::kWillEdit, "高级表格1_将被编辑"},
                {"高级表格1", ev::kEditEnded, "高级表格1_结束编辑"},
            },
    };
}

}  // namespace

// The design is built on the first call and kept until the program ends, so the reference stays
// valid and later calls return the same object.
const platform::FormDesign& 启动窗口设计() {
    static const FormDesign design = makeDesign();
    return design;
}
