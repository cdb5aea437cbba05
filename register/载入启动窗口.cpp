#include "register/载入启动窗口.h"

#include <iostream>
#include <utility>

#include "register/启动窗口_设计.h"
#include "register/处理程序表.h"

namespace {

bool findBoxes(platform::window::FormHost& host, 账户表单& boxes) {
    const std::pair<const char*, platform::EditBox**> names[] = {
        {"编辑框编号", &boxes.编辑框编号},         {"编辑框用户名", &boxes.编辑框用户名},
        {"编辑框密码", &boxes.编辑框密码},         {"编辑框支付密码", &boxes.编辑框支付密码},
        {"编辑框手机号", &boxes.编辑框手机号},     {"编辑框点数", &boxes.编辑框点数},
        {"编辑框备注", &boxes.编辑框备注},         {"编辑框时间1", &boxes.编辑框时间1},
        {"编辑框时间2", &boxes.编辑框时间2},       {"编辑框时间3", &boxes.编辑框时间3},
        {"编辑框邮箱账号", &boxes.编辑框邮箱账号}, {"编辑框邮箱密码", &boxes.编辑框邮箱密码},
    };
    for (const auto& [name, box] : names) {
        *box = host.editBox(name);
        if (*box == nullptr) return false;
    }
    return true;
}

// The box says only that the window failed to load; why goes to standard error.
std::nullptr_t failed(const std::string& reason) {
    std::cerr << "载入启动窗口: " << reason << '\n';
    return nullptr;
}

}  // namespace

std::unique_ptr<载入的启动窗口> 载入启动窗口() {
    auto loaded = std::make_unique<载入的启动窗口>();
    std::string error;
    loaded->host = platform::window::FormHost::build(启动窗口设计(), &error);
    if (!loaded->host) return failed(error);
    auto* grid = loaded->host->grid("高级表格1");
    if (grid == nullptr) return failed("no grid 高级表格1");
    账户表单 boxes{};
    if (!findBoxes(*loaded->host, boxes)) return failed("an edit box of the form is missing");

    loaded->errorBox = std::make_unique<platform::window::QtErrorBox>(loaded->host.get());
    loaded->window = std::make_unique<启动窗口>(*grid, boxes, *loaded->errorBox);
    if (!loaded->host->bind(处理程序表(*loaded->window)))
        return failed("a bound handler is missing");
    return loaded;
}
