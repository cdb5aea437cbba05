// icon_argb IMAGE: prints the image as X11's _NET_WM_ICON holds it and `xprop -notype 32c`
// shows it: width, height, then each pixel as one ARGB number, row by row. Qt hands the icon
// over premultiplied, so the edges' translucent pixels come back rounded that way.
#include <QImage>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QImage image = QImage(QString::fromLocal8Bit(argv[1]))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied)
                             .convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) return 1;
    std::printf("%d, %d", image.width(), image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) std::printf(", %u", image.pixel(x, y));
    std::printf("\n");
    return 0;
}
