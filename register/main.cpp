#include <QApplication>
#include <QIcon>

#include "platform/core/program_directory.h"
#include "register/处理程序.h"
#include "register/载入启动窗口.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The window takes the application's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kestrune.png")));
    platform::initialiseProgramDirectory();

    auto loaded = 载入启动窗口();
    if (!loaded) return platform::window::showLoadFailure("载入启动窗口失败");

    loaded->host->start();
    const int code = app.exec();
    程序结束清理(*loaded->window);
    return code;
}
