// The program's start, quitting once its window has been shown with the list: right after
// the show, or with --until-painted after the window's first paint. Prints the list's row
// count and the paint events seen, so a driver can tell what the run covered.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "paint_watch.h"
#include "platform/core/program_directory.h"
#include "platform/grid/grid_model.h"
#include "platform/window/load_failure.h"
#include "register/处理程序.h"
#include "register/载入启动窗口.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool untilPainted = argc > 1 && std::strcmp(argv[1], "--until-painted") == 0;
    kestrune_bench::PaintWatch paints;
    app.installEventFilter(&paints);
    platform::initialiseProgramDirectory();

    auto loaded = 载入启动窗口();
    if (!loaded) return platform::window::showLoadFailure("载入启动窗口失败");

    loaded->host->start();
    if (untilPainted)
        paints.quitAfterPaintOf(loaded->host->window());
    else
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    std::printf("rows=%d paints=%ld\n", loaded->host->grid("高级表格1")->行数(), paints.count);
    程序结束清理(*loaded->window);
    return code;
}
