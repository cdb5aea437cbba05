/*
 * Tests two error boxes: QtErrorBox, whose show waits in an event loop until the box is done with,
 * and the one for a failed load. The QtErrorBox tests set the static onShown hook and queue timers
 * from it, whose work runs while show is still waiting. That work presses OK or closes the window,
 * which lets show return, and the checks follow.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <vector>

#include "platform/window/load_failure.h"
#include "platform/window/qt_error_box.h"
#include "window_fixture.h"

using platform::window::QtErrorBox;

class WindowErrorBoxTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        // The hook outlives a test but captures that test's locals by reference, so it is cleared
        // before anything else can raise a box.
        QtErrorBox::onShown = nullptr;
        f.tearDown();
    }

    void boxIsOwnerlessAndLeavesTheWindowTakingClicks() {
        platform::window::FormHost& host = f.start();
        QtErrorBox errors(&host);
        // Values are copied out of the box while it is up and checked after show returns. A
        // QVERIFY inside the lambda would leave only the lambda, not the test.
        struct Seen {
            bool ownerless, modal, windowEnabled, anyModal;
            QString title, text;
            QMessageBox::Icon icon;
            QMessageBox::StandardButtons buttons;
            int deletesWhileUp;
        } seen{};
        QtErrorBox::onShown = [&](QMessageBox* box) {
            seen.ownerless = box->parentWidget() == nullptr;
            seen.modal = box->isModal() || box->windowModality() != Qt::NonModal;
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.buttons = box->standardButtons();
            // Acts from inside the box's own wait.
            QTimer::singleShot(0, box, [&, box] {
                seen.windowEnabled = host.window()->isEnabled();
                seen.anyModal = QApplication::activeModalWidget() != nullptr;
                // The count rises only if the window still takes input beside the box, so 1 in
                // deletesWhileUp shows that the handler ran during the wait.
                QTest::mouseClick(f.control("按钮删除"), Qt::LeftButton);
                seen.deletesWhileUp = f.calls["按钮删除_被单击"];
                box->button(QMessageBox::Ok)->click();
            });
        };
        // Returns only after the timer has pressed OK, so seen is filled in by the checks below.
        errors.show("no such table: Vornhal");

        QVERIFY(seen.ownerless);
        QVERIFY(!seen.modal);
        QVERIFY(!seen.anyModal);
        QVERIFY(seen.windowEnabled);
        QCOMPARE(seen.title, QString());
        QCOMPARE(seen.text, QStringLiteral("no such table: Vornhal"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(seen.deletesWhileUp, 1);
    }

    // The waits nest like calls. While "first" is up, its timer clicks the button, whose handler
    // raises "second" and waits. Only when "second" is answered does that click return, and then
    // "first" gets its own OK, which gives the order compared at the end.
    void nestedBoxReturnsBeforeTheFirst() {
        platform::window::FormHost& host = f.build();
        QtErrorBox errors(&host);
        std::vector<std::string> order;
        platform::window::HandlerTable handlers;
        // bind refuses a table that lacks a handler of the design, so each name first gets an
        // empty one; the one under test is replaced afterwards.
        for (const auto& name :
             {"启动窗口_已创建", "按钮读取全部_被单击", "按钮清除_被单击", "按钮添加_被单击",
              "按钮删除_被单击", "按钮保存_被单击", "高级表格1_光标位置改变", "高级表格1_将被编辑",
              "高级表格1_结束编辑"})
            handlers[name] = [] {};
        handlers["按钮读取全部_被单击"] = [&] {
            errors.show("second");
            order.push_back("second returned");
        };
        QVERIFY(host.bind(handlers));
        host.start();
        QVERIFY(QTest::qWaitForWindowActive(host.window()));

        QtErrorBox::onShown = [&](QMessageBox* box) {
            QTimer::singleShot(0, box, [&, box] {
                // Only the first box opens another; a click from each box would nest without end.
                if (box->text() == "first")
                    QTest::mouseClick(f.control("按钮读取全部"), Qt::LeftButton);
                order.push_back(box->text().toStdString() + " answered");
                box->button(QMessageBox::Ok)->click();
            });
        };
        errors.show("first");
        order.push_back("first returned");
        QCOMPARE(order, (std::vector<std::string>{"second answered", "second returned",
                                                  "first answered", "first returned"}));
    }

    void closingTheWindowEndsTheWait() {
        platform::window::FormHost& host = f.start();
        QtErrorBox errors(&host);
        QMessageBox* shown = nullptr;
        bool answeredByTest = false;
        QtErrorBox::onShown = [&](QMessageBox* box) {
            shown = box;
            // Closes the window from inside the wait, without pressing OK, so show has to return
            // because of the closing alone.
            QTimer::singleShot(0, host.window(), [&] { host.window()->close(); });
            // Should the box outlive the window, answer it so that the test fails, not hangs.
            QTimer::singleShot(2000, box, [&answeredByTest, box] {
                answeredByTest = true;
                box->button(QMessageBox::Ok)->click();
            });
        };
        errors.show("x");
        QVERIFY(shown != nullptr);
        QVERIFY(!answeredByTest);
        QVERIFY(host.closed());

        // With the window closed, show must return without raising a box. The hook only counts, as
        // there should be nothing to answer.
        int shownAgain = 0;
        QtErrorBox::onShown = [&](QMessageBox*) { ++shownAgain; };
        errors.show("y");
        QCOMPARE(shownAgain, 0);
    }

    void boxWithoutAWindowWaitsForOk() {
        // No host is passed, so there is no window whose closing could end this wait.
        QtErrorBox errors;
        QString text;
        QtErrorBox::onShown = [&](QMessageBox* box) {
            text = box->text();
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        };
        errors.show("");
        QCOMPARE(text, QString());
    }

    void loadFailureShowsTheErrorBoxAndYieldsMinusOne() {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // onShown belongs to QtErrorBox, so this box is found by polling every 10 ms from within
        // its own event loop.
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            // This box is modal, unlike those of QtErrorBox, so Qt reports it here. A poll that
            // comes too early finds none and leaves the work to the next.
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
        poll.start(10);
        QCOMPARE(platform::window::showLoadFailure("载入启动窗口失败"), -1);
        QCOMPARE(title, QStringLiteral("错误"));
        QCOMPARE(text, QStringLiteral("运行时出错!\n\n错误信息：载入启动窗口失败"));
        QCOMPARE(icon, QMessageBox::Critical);
    }

private:
    WindowFixture f;
};

QTEST_MAIN(WindowErrorBoxTest)
#include "window_error_box_test.moc"
