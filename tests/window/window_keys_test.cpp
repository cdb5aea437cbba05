/*
 * Sends key events to the window and checks where the focus goes, whether the window closes and
 * which handlers ran. Keys go through press or QTest to the widget that has the focus, so these
 * tests first call the fixture's start, which waits until the window is active. The lists at the
 * top hold the expected tab order and the expected calls when no key has set off a handler.
 */
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "window_fixture.h"

namespace {

// Written out here and not read from the design, so a change to the design's order shows up as a
// failure. The grid is at place 0, and the walks below rely on that.
const QStringList kTabOrder = {"高级表格1",      "按钮读取全部", "按钮清除",       "按钮添加",
                               "按钮删除",       "编辑框编号",   "编辑框用户名",   "编辑框密码",
                               "编辑框手机号",   "按钮保存",     "编辑框支付密码", "编辑框时间1",
                               "编辑框邮箱账号", "编辑框时间3",  "编辑框时间2",    "编辑框邮箱密码",
                               "编辑框点数",     "编辑框备注"};

// What calls holds right after start. A map still equal to it shows that no handler has run since.
const std::map<std::string, int> kOnlyCreation{{"启动窗口_已创建", 1}};

void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The focused widget is asked for at each press, so a run of presses follows the focus as it
    // moves.
    QTest::keyClick(QApplication::focusWidget(), key, mods);
}

}  // namespace

class WindowKeysTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { f.tearDown(); }

    void focusStartsInTheGrid() {
        f.start();
        QCOMPARE(f.focusedControl(), kTabOrder.front());
        press(Qt::Key_Tab);  // the grid keeps Tab for itself
        QCOMPARE(f.focusedControl(), kTabOrder.front());
    }

    void tabWalksTheTabOrderAndWraps() {
        f.start();
        // Begins at place 1, since the grid at place 0 would keep the Tab. The Tab from the last
        // place must then wrap round to the grid.
        f.control("按钮读取全部")->setFocus();
        for (int place = 1; place < kTabOrder.size(); ++place) {
            QCOMPARE(f.focusedControl(), kTabOrder[place]);
            press(Qt::Key_Tab);
        }
        QCOMPARE(f.focusedControl(), kTabOrder.front());
    }

    void shiftTabWalksBackAndLeavesTheGrid() {
        f.start();
        // Goes once round and one step further. With 18 names, step 0 expects place 0, step 1
        // place 17 and step 18 place 0 again; the last press then leads to the back of the list.
        // Unlike Tab, Shift+Tab gets out of the grid.
        for (int step = 0; step <= kTabOrder.size(); ++step) {
            const int place = (kTabOrder.size() - step) % kTabOrder.size();
            QCOMPARE(f.focusedControl(), kTabOrder[place]);
            press(Qt::Key_Backtab, Qt::ShiftModifier);
        }
        QCOMPARE(f.focusedControl(), kTabOrder.back());
    }

    void escapeClosesTheWindowWithUnsavedText_data() {
        QTest::addColumn<QString>("control");
        // An ordinary edit box, the read-only one, the grid and a button: kinds of control that
        // could each treat Escape in their own way.
        for (const char* name : {"编辑框用户名", "编辑框编号", "高级表格1", "按钮保存"})
            QTest::newRow(name) << QString(name);
    }
    void escapeClosesTheWindowWithUnsavedText() {
        QFETCH(QString, control);
        platform::window::FormHost& host = f.start();
        // The text is typed first and the focus moved afterwards, so each row closes a window with
        // a changed box, whichever control gets the key.
        f.control("编辑框用户名")->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), "unsaved");
        QCOMPARE(host.editBox("编辑框用户名")->text(), std::string("unsaved"));
        f.control(control.toUtf8().constData())->setFocus();
        // Makes sure that the focus really moved; otherwise Escape would go to the box just typed
        // in.
        QCOMPARE(f.focusedControl(), control);
        press(Qt::Key_Escape);
        QVERIFY(host.closed());
        QVERIFY(!host.window()->isVisible());
    }

    void escapeWithAModifierDoesNotClose() {
        platform::window::FormHost& host = f.start();
        press(Qt::Key_Escape, Qt::ShiftModifier);
        QVERIFY(!host.closed());
    }

    void enterChangesNothing_data() {
        QTest::addColumn<QString>("control");
        for (const char* name :
             {"高级表格1", "按钮读取全部", "编辑框备注", "按钮保存", "编辑框编号"})
            QTest::newRow(name) << QString(name);
    }
    void enterChangesNothing() {
        QFETCH(QString, control);
        platform::window::FormHost& host = f.start();
        host.editBox("编辑框备注")->setText("a");
        f.control(control.toUtf8().constData())->setFocus();
        // Return is the main key and Enter the one on the keypad; Qt tells them apart, so both are
        // tried.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F1}) press(key);
        QCOMPARE(f.focusedControl(), control);
        QCOMPARE(QApplication::activeWindow(), host.window());  // no help came up
        // On the button rows this shows that Enter does not click, in contrast to Space in the
        // next test.
        QCOMPARE(f.calls, kOnlyCreation);
        QCOMPARE(host.editBox("编辑框备注")->text(), std::string("a"));
        QVERIFY(!host.closed());
    }

    void spaceClicksTheFocusedButton() {
        f.start();
        f.control("按钮保存")->setFocus();
        press(Qt::Key_Space);
        QCOMPARE(f.calls["按钮保存_被单击"], 1);
    }

    void numberBoxRefusesTypingButTakesText() {
        platform::window::FormHost& host = f.start();
        platform::EditBox* number = host.editBox("编辑框编号");
        f.control("编辑框编号")->setFocus();
        QCOMPARE(f.focusedControl(), QStringLiteral("编辑框编号"));
        // The box is read-only to the keyboard, so neither the digits nor Backspace may change it,
        // while setText from the program goes through.
        QTest::keyClicks(QApplication::focusWidget(), "12");
        press(Qt::Key_Backspace);
        QCOMPARE(number->text(), std::string());
        number->setText("42");
        QCOMPARE(number->text(), std::string("42"));
        QCOMPARE(qobject_cast<QLineEdit*>(f.control("编辑框编号"))->text(), QStringLiteral("42"));
        // Now there is text to delete; the Backspace above met an empty box.
        press(Qt::Key_Backspace);
        QCOMPARE(number->text(), std::string("42"));
        QCOMPARE(f.calls, kOnlyCreation);
    }

    void editBoxTextCrossesAsUtf8() {
        platform::window::FormHost& host = f.build();
        platform::EditBox* name = host.editBox("编辑框用户名");
        auto* edit = qobject_cast<QLineEdit*>(f.control("编辑框用户名"));
        // Ten bytes in UTF-8 but six characters in Qt: two of three bytes each, then a blank and
        // three letters. Reading the bytes as Latin-1 would show ten characters.
        name->setText("张三 abc");
        QCOMPARE(edit->text(), QStringLiteral("张三 abc"));
        edit->setText(QStringLiteral("李四"));
        QCOMPARE(name->text(), std::string("李四"));
        name->setText("");
        QCOMPARE(edit->text(), QString());
    }

    void focusComesBackWhenTheWindowIsActivatedAgain() {
        platform::window::FormHost& host = f.start();
        // Not the grid, which gets the focus at start: a window that merely began again from its
        // first control would be noticed.
        f.control("编辑框密码")->setFocus();
        // Lives on the stack and is gone before cleanup runs, so tearDown does not try to delete
        // it.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        host.window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(host.window()));
        QCOMPARE(f.focusedControl(), QStringLiteral("编辑框密码"));
    }

private:
    WindowFixture f;
};

QTEST_MAIN(WindowKeysTest)
#include "window_keys_test.moc"
