/*
 * Clicks, starts and closes the real window and checks which bound handlers ran, how often and in
 * what state. The fixture's calls map counts the runs by handler name. Some tests let the fixture
 * bind through start; others build the window and bind a table from countingHandlers, whole or
 * altered. bind comes before start, because start itself runs the creation handler.
 */
#include <QAbstractScrollArea>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "platform/grid/grid_model.h"
#include "register/启动窗口_设计.h"
#include "window_fixture.h"

using platform::window::HandlerTable;

namespace {

// Makes a table with one counting handler for each event of the design. The handlers keep a
// reference to calls, which must outlive their binding; the name is copied because b lasts for one
// pass of the loop.
HandlerTable countingHandlers(std::map<std::string, int>& calls) {
    HandlerTable handlers;
    for (const auto& b : 启动窗口设计().events)
        handlers[b.handler] = [&calls, name = b.handler] { ++calls[name]; };
    return handlers;
}

}  // namespace

class WindowEventsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { f.tearDown(); }

    void bindFailsWhenAHandlerIsMissingAndConnectsNothing_data() {
        QTest::addColumn<QString>("missing");
        // One row for each event, so that each handler in turn is the one left out.
        for (const auto& b : 启动窗口设计().events)
            QTest::newRow(b.handler.c_str()) << QString::fromStdString(b.handler);
    }
    void bindFailsWhenAHandlerIsMissingAndConnectsNothing() {
        QFETCH(QString, missing);
        platform::window::FormHost& host = f.build();
        HandlerTable handlers = countingHandlers(f.calls);
        handlers.erase(missing.toStdString());
        QVERIFY(!host.bind(handlers));
        // Started in spite of the failed bind: calls must stay empty both after the creation step
        // and after a click on a button whose handler may well be in the table.
        host.start();
        qobject_cast<QPushButton*>(f.control("按钮清除"))->click();
        QVERIFY(f.calls.empty());
    }

    void eachBoundEventRunsItsHandler() {
        f.start();
        // Comparing the whole map also shows that starting the window, with its first focus in the
        // grid, raised no other event.
        QCOMPARE(f.calls, (std::map<std::string, int>{{"启动窗口_已创建", 1}}));
        const std::pair<const char*, const char*> clicks[] = {
            {"按钮读取全部", "按钮读取全部_被单击"},
            {"按钮清除", "按钮清除_被单击"},
            {"按钮添加", "按钮添加_被单击"},
            {"按钮删除", "按钮删除_被单击"},
            {"按钮保存", "按钮保存_被单击"}};
        for (const auto& [button, handler] : clicks) {
            // Indexing adds a missing name with 0, so the first click is compared with 1.
            const int before = f.calls[handler];
            QTest::mouseClick(f.control(button), Qt::LeftButton);
            QCOMPARE(f.calls[handler], before + 1);
        }
        clickCorner();
        QCOMPARE(f.calls["高级表格1_光标位置改变"], 1);
        QCOMPARE(f.calls["启动窗口_已创建"], 1);
        // Asked with count because indexing would add the name. Moving the cursor must not begin
        // an edit.
        QCOMPARE(f.calls.count("高级表格1_将被编辑"), 0u);
    }

    // A second bind replaces the first: each event runs one handler once, and whoever else
    // listens to the grid goes on hearing of it.
    void bindingAgainRunsEachHandlerOnce() {
        platform::window::FormHost& host = f.build();
        platform::grid::GridModel& grid = *host.grid("高级表格1");
        int viewCalls = 0;
        // Listens before either bind, so a bind that cleared the grid's other listeners would
        // leave viewCalls at 0.
        const auto view = grid.onCursorChanged([&viewCalls] { ++viewCalls; });
        QVERIFY(host.bind(countingHandlers(f.calls)));
        QVERIFY(host.bind(countingHandlers(f.calls)));
        host.start();
        clickCorner();
        QTest::mouseClick(f.control("按钮清除"), Qt::LeftButton);
        QCOMPARE(viewCalls, 1);
        // A count of 2 would mean that the first bind was still connected.
        QCOMPARE(f.calls, (std::map<std::string, int>{{"启动窗口_已创建", 1},
                                                      {"高级表格1_光标位置改变", 1},
                                                      {"按钮清除_被单击", 1}}));
    }

    void startRunsCreationHiddenThenShowsCentredWithFocusInTheGrid() {
        platform::window::FormHost& host = f.build();
        HandlerTable handlers = countingHandlers(f.calls);
        bool hiddenDuringCreation = false;
        QPoint placeDuringCreation;
        // Takes the place of the counting handler to read the window's state at the moment
        // creation runs; after start it would be too late.
        handlers["启动窗口_已创建"] = [&] {
            hiddenDuringCreation = !host.window()->isVisible();
            placeDuringCreation = host.window()->frameGeometry().topLeft();
        };
        QVERIFY(host.bind(handlers));
        host.start();
        QVERIFY(hiddenDuringCreation);
        QVERIFY(QTest::qWaitForWindowActive(host.window()));

        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The places below hold for this screen size only: (1024 - 871) / 2 gives 76 and (768 -
        // 528) / 2 gives 120.
        QCOMPARE(screen, QRect(0, 0, 1024, 768));
        const QRect outer(76, 120, 871, 528);
        QCOMPARE(placeDuringCreation, outer.topLeft());
        QCOMPARE(host.window()->frameGeometry(), outer);
        // This screen frames its windows: the client is what the frame leaves.
        const QMargins frame = host.window()->windowHandle()->frameMargins();
        // Without a frame the next check would equal the one on frameGeometry and prove nothing.
        QVERIFY(!frame.isNull());
        QCOMPARE(host.window()->geometry(), outer - frame);
        QCOMPARE(f.focusedControl(), QStringLiteral("高级表格1"));
        QVERIFY(!host.closed());
    }

    void closingTheWindowIsSeenAndKeepsTheControls() {
        platform::window::FormHost& host = f.start();
        host.editBox("编辑框备注")->setText("x");
        host.window()->close();
        QVERIFY(host.closed());
        // A handler still waiting on a box may read the boxes after the window has gone.
        QCOMPARE(host.editBox("编辑框备注")->text(), std::string("x"));
    }

private:
    // A press on the grid's corner cell always raises the cursor event.
    void clickCorner() {
        auto* grid = qobject_cast<QAbstractScrollArea*>(f.control("高级表格1"));
        // A scroll area takes its mouse events on the viewport, so the click goes there and not to
        // the grid widget itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    }

    WindowFixture f;
};

QTEST_MAIN(WindowEventsTest)
#include "window_events_test.moc"
