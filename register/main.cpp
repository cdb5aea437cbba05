#include <QApplication>

#include "platform/core/core_dumps.h"
#include "platform/core/program_directory.h"
#include "register/运行启动窗口.h"

int main(int argc, char** argv) {
    platform::forbidCoreDumps();
    QApplication app(argc, argv);
    platform::initialiseProgramDirectory();
    return 运行启动窗口();
}
