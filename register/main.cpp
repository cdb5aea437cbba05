/*
 * Prepares the process, creating the QApplication before the icon and the window that need it, and
 * exits with the window function's result.
 */
#include <QApplication>
#include <QIcon>

#include "platform/core/core_dumps.h"
#include "platform/core/program_directory.h"
#include "register/运行启动窗口.h"

int main(int argc, char** argv) {
    platform::forbidCoreDumps();
    QApplication app(argc, argv);
    // The window takes the application's icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/kestrune.png")));
    platform::initialiseProgramDirectory();
    return 运行启动窗口();
}
