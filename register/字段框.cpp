#include "register/字段框.h"

#include <array>
#include <stdexcept>

platform::EditBox& 字段框(启动窗口& window, int field) {
    using Box = platform::EditBox& (*)(启动窗口&);
    static constexpr std::array<Box, 12> boxes = {
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框编号; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框用户名; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框点数; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框时间1; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框时间2; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框时间3; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框备注; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框手机号; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框邮箱账号; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框邮箱密码; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框密码; },
        [](启动窗口& w) -> platform::EditBox& { return w.编辑框支付密码; },
    };
    if (field < 0 || field >= static_cast<int>(boxes.size()))
        throw std::out_of_range("no edit box for that field");
    return boxes[static_cast<std::size_t>(field)](window);
}
