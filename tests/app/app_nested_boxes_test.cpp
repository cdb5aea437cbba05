#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app_fixture.h"
#include "platform/window/qt_error_box.h"
#include "register/运行启动窗口.h"

using platform::window::QtErrorBox;

namespace {

QWidget* shownWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "启动窗口" && w->isVisible()) return w;
    return nullptr;
}

int boxesOnScreen() {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(w) != nullptr && w->isVisible()) ++n;
    return n;
}

}  // namespace

class AppNestedBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QtErrorBox::onShown = nullptr; }

    // Quick clicks on 读取全部 with no file: each click's failed open comes inside the
    // box of the click before, until the program stops nesting boxes.
    void thousandsOfNestedFailuresLeaveTheProgramRunning() {
        kestrune_app_test::Program folder;  // no qd.mdb in it
        const int clicks = 3000;
        int clicked = 0, up = 0, deepest = 0, shown = 0;
        int shownByTheNest = -1, upAfterTheNest = -1, onScreenAfterTheNest = -1;
        int shownByTheLastClick = -1;
        bool windowClosedByEsc = false;
        QPushButton* reload = nullptr;

        std::function<void()> drive = [&] {
            QWidget* window = shownWindow();
            if (window == nullptr) {
                QTimer::singleShot(10, qApp, drive);
                return;
            }
            reload = window->findChild<QPushButton*>("按钮读取全部");
            const int before = shown;
            QTest::mouseClick(reload, Qt::LeftButton);
            shownByTheNest = shown - before;
            upAfterTheNest = up;
            onScreenAfterTheNest = boxesOnScreen();

            // The window still answers: one more click, one more box.
            QtErrorBox::onShown = [&](QMessageBox* box) {
                ++shown;
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
            };
            const int again = shown;
            QTest::mouseClick(reload, Qt::LeftButton);
            shownByTheLastClick = shown - again;
            // Esc goes to the active window, as a person's key would once the boxes are gone.
            window->activateWindow();
            if (QTest::qWaitForWindowActive(window)) QTest::keyClick(window, Qt::Key_Escape);
            windowClosedByEsc = !window->isVisible();
            if (!windowClosedByEsc) window->close();  // fail below rather than wait forever
        };

        QtErrorBox::onShown = [&](QMessageBox* box) {
            ++shown;
            deepest = std::max(deepest, ++up);
            connect(box, &QObject::destroyed, [&up] { --up; });
            if (reload == nullptr) {  // the box of the start-up, before the window is shown
                QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
                QTimer::singleShot(0, qApp, drive);
                return;
            }
            // Inside this box's own wait: click on, then answer it.
            QTimer::singleShot(0, box, [&, box] {
                while (clicked < clicks) {
                    ++clicked;
                    QTest::mouseClick(reload, Qt::LeftButton);
                }
                box->button(QMessageBox::Ok)->click();
            });
        };

        QCOMPARE(运行启动窗口(), 0);
        QCOMPARE(clicked, clicks);
        QCOMPARE(deepest, QtErrorBox::kMostNested);
        QCOMPARE(shownByTheNest, QtErrorBox::kMostNested);
        QCOMPARE(upAfterTheNest, 0);
        QCOMPARE(onScreenAfterTheNest, 0);
        QCOMPARE(shownByTheLastClick, 1);
        QVERIFY(windowClosedByEsc);
    }
};

QTEST_MAIN(AppNestedBoxesTest)
#include "app_nested_boxes_test.moc"
