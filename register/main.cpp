#include <QApplication>

#include "platform/core/program_directory.h"
#include "platform/window/form_host.h"
#include "platform/window/qt_error_box.h"
#include "register/启动窗口.h"
#include "register/启动窗口_设计.h"
#include "register/处理程序.h"
#include "register/处理程序表.h"

namespace {

const char* const kLoadFailure = "载入启动窗口失败";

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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::initialiseProgramDirectory();

    std::string error;
    auto host = platform::window::FormHost::build(启动窗口设计(), &error);
    账户表单 boxes{};
    if (!host || host->grid("高级表格1") == nullptr || !findBoxes(*host, boxes))
        return platform::window::showLoadFailure(kLoadFailure);

    platform::window::QtErrorBox errorBox(host.get());
    启动窗口 window(*host->grid("高级表格1"), boxes, errorBox);
    if (!host->bind(处理程序表(window))) return platform::window::showLoadFailure(kLoadFailure);

    host->start();
    const int code = app.exec();
    程序结束清理(window);
    return code;
}
