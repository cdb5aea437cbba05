/*
 * Checks centredOrigin for an 871 by 528 window on several screen sizes, chiefly which way halves
 * are rounded.
 */
#include "platform/window/window_centre.h"

#include <QTest>

using platform::window::centredOrigin;

class WindowCentreTest : public QObject {
    Q_OBJECT
private slots:
    void centresOnTheWholeScreen_data() {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<int>("screenHeight");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // (1024 - 871) / 2 is 76.5, giving 76; (768 - 528) / 2 is 120.
        QTest::newRow("1024x768, half pixel dropped") << 1024 << 768 << 76 << 120;
        // (800 - 871) / 2 is -35.5; rounding down would give -36.
        QTest::newRow("800x600, negative truncates toward zero") << 800 << 600 << -35 << 36;
        QTest::newRow("1920x1080") << 1920 << 1080 << 524 << 276;
        QTest::newRow("exactly the window") << 871 << 528 << 0 << 0;
        // Both sides come to -0.5, which must become 0 and not -1.
        QTest::newRow("one pixel short") << 870 << 527 << 0 << 0;
        QTest::newRow("640x480") << 640 << 480 << -115 << -24;
    }
    void centresOnTheWholeScreen() {
        QFETCH(int, screenWidth);
        QFETCH(int, screenHeight);
        QFETCH(int, left);
        QFETCH(int, top);
        const auto at = centredOrigin(screenWidth, screenHeight, 871, 528);
        QCOMPARE(at.left, left);
        QCOMPARE(at.top, top);
    }
};

QTEST_APPLESS_MAIN(WindowCentreTest)
#include "window_centre_test.moc"
