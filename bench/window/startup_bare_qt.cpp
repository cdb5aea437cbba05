// A bare Qt window's start: one plain widget of the program window's size, shown, then
// the same quit as startup_kestrune (--until-painted too).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "paint_watch.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool untilPainted = argc > 1 && std::strcmp(argv[1], "--until-painted") == 0;
    kestrune_bench::PaintWatch paints;
    app.installEventFilter(&paints);

    QWidget window;
    window.resize(871, 528);
    window.show();
    if (untilPainted)
        paints.quitAfterPaintOf(&window);
    else
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    const int code = app.exec();
    std::printf("paints=%ld\n", paints.count);
    return code;
}
