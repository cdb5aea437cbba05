/*
 * Sets the list's columns, opens qd.mdb in the program directory and binds both record sets to
 * that connection before the first refresh.
 */
#include <string>

#include "platform/core/program_directory.h"
#include "register/处理程序.h"
#include "register/账户列.h"

void 启动窗口_已创建(启动窗口& w) {
    设置账户列(w.高级表格1);
    const std::string path = platform::GetProgramDirectory() + "\\qd.mdb";
    w.数据库连接1.OpenAccessFile(path, "");
    w.记录集1.BindConnection(w.数据库连接1);
    w.记录集2.BindConnection(w.数据库连接1);
    刷新表格(w);
}
