/*
 * Loads, starts and runs the window, then cleans up while the loaded object still exists; a failed
 * load skips all of that.
 */
#include "register/运行启动窗口.h"

#include <QApplication>

#include "platform/window/load_failure.h"
#include "register/处理程序.h"
#include "register/载入启动窗口.h"

int 运行启动窗口() {
    auto loaded = 载入启动窗口();
    if (!loaded) return platform::window::showLoadFailure("载入启动窗口失败");

    loaded->host->start();
    const int code = QApplication::exec();
    程序结束清理(*loaded->window);
    return code;
}
