/*
 * Works the real window with mouse clicks and key presses and checks what the grid, the edit boxes
 * and the file hold afterwards. Each test makes its own Program, with or without a database, and
 * starts it; cleanup() takes it down again. An error box waits inside the very click or start that
 * raised it, so a test must plan its answer beforehand in QtErrorBox::onShown, through a zero
 * timer that fires during that wait. Checks written after such a click therefore see the state
 * once the box's wait is over.
 */
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "platform/window/qt_error_box.h"
#include "register/框表.h"

using kestrune_app_test::Program;
using kestrune_app_test::Row;
using kestrune_app_test::typeInto;
using platform::window::QtErrorBox;

namespace {

// Dismisses a box the way the user does, once the box's own wait has begun.
void pressOk(QMessageBox* box) {
    // The box is also the timer's context, so if it is destroyed first the click is dropped and
    // the captured pointer is not used.
    QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
}

}  // namespace

class AppWindowTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void missingFileShowsTheBoxBeforeTheWindow();
    void clickWhileABoxIsUpRunsItsHandlerAtOnce();
    void closingWhileABoxIsUpEndsCleanly();
    void mouseAndKeysChooseTheAccountShown();
    void saveStoresWhatWasTypedAndReloads();
    void wholeRoadWithMouseAndKeyboard();

private:
    // A member rather than a local: a failed check returns from the test at once, and the program
    // must outlive that until cleanup() has cleared the hook.
    std::unique_ptr<Program> program_;
};

// Qt Test runs this after each test function, also one that a failed check left early. The hook
// goes first because its lambda refers to locals of the test that has just returned.
void AppWindowTest::cleanup() {
    QtErrorBox::onShown = nullptr;
    program_.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
}

void AppWindowTest::missingFileShowsTheBoxBeforeTheWindow() {
    program_ = std::make_unique<Program>();
    QStringList texts;
    // Both flags start at the value that fails, so a box that does not come cannot pass for a
    // correct one.
    bool windowShownMeanwhile = true;
    bool ownerless = false;
    QtErrorBox::onShown = [&](QMessageBox* box) {
        texts << box->text();
        // window() can be used here because start() stores the loaded window before it starts the
        // host, and the box comes out of that second step.
        windowShownMeanwhile = program_->window()->isVisible();
        ownerless = box->parentWidget() == nullptr && !box->isModal();
        pressOk(box);
    };
    QVERIFY(program_->start());

    QCOMPARE(texts.size(), 1);
    QVERIFY(!texts[0].isEmpty());
    QVERIFY(!windowShownMeanwhile);
    QVERIFY(ownerless);
    // The row count includes the header row, so 1 means a grid without accounts; the header texts
    // are there even when the load failed.
    QCOMPARE(program_->model().行数(), 1);
    QCOMPARE(QString::fromStdString(program_->model().GetCellData(0, 3, 1)), "    购买时间1");
    QCOMPARE(QApplication::focusWidget(), program_->grid());
    // SQLite creates a missing file by default, so a failed open must be seen to leave none
    // behind.
    QVERIFY(!QFile::exists(program_->file()));

    QTest::mouseClick(program_->button("按钮读取全部"), Qt::LeftButton);
    QCOMPARE(texts.size(), 2);
    QCOMPARE(program_->model().行数(), 1);

    // The header row alone: presses and drags on it show nothing and break nothing.
    program_->box("编辑框用户名")->setText("typed");
    const QPoint header = program_->cellPoint(0, 2);
    QTest::mousePress(program_->grid()->viewport(), Qt::LeftButton, {}, header);
    QTest::mouseMove(program_->grid()->viewport(), header + QPoint(0, 60));
    QTest::mouseRelease(program_->grid()->viewport(), Qt::LeftButton, {}, header + QPoint(0, 60));
    program_->clickCell(0, 0);
    QCOMPARE(program_->box("编辑框用户名")->text(), "typed");
    QCOMPARE(texts.size(), 2);
}

void AppWindowTest::clickWhileABoxIsUpRunsItsHandlerAtOnce() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(3);
    QVERIFY(program_->start());
    QCOMPARE(program_->model().行数(), 4);
    // With the table gone under its old name, the next read fails and raises the box this test
    // needs.
    kestrune_app_test::query(program_->file(), "ALTER TABLE Vornhal RENAME TO Elsewhere");

    int rowsWhileUp = -1;
    QtErrorBox::onShown = [&](QMessageBox* box) {
        QTimer::singleShot(0, box, [&, box] {
            // This click is handled while the click on 按钮读取全部 is still waiting in its box. The
            // clearing shows at once: 4 rows, the header and three accounts, drop to 1.
            QTest::mouseClick(program_->button("按钮清除"), Qt::LeftButton);
            rowsWhileUp = program_->model().行数();
            box->button(QMessageBox::Ok)->click();
        });
    };
    QTest::mouseClick(program_->button("按钮读取全部"), Qt::LeftButton);
    QCOMPARE(rowsWhileUp, 1);
    QCOMPARE(program_->model().行数(), 1);  // the failed run leaves the grid as it finds it
}

void AppWindowTest::closingWhileABoxIsUpEndsCleanly() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(2);
    QVERIFY(program_->start());
    kestrune_app_test::query(program_->file(), "ALTER TABLE Vornhal RENAME TO Elsewhere");

    int boxes = 0;
    QtErrorBox::onShown = [&](QMessageBox* box) {
        ++boxes;
        // Escape goes to the window and the box itself is not answered, so the click on 按钮保存
        // returns only if closing the window also ends the box's wait.
        QTimer::singleShot(0, box, [this] { QTest::keyClick(program_->window(), Qt::Key_Escape); });
    };
    program_->clickCell(1, 1);
    QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);  // lookup fails, then list
    QCOMPARE(boxes, 1);  // the window is gone, so the list's box never comes
    // Closing hides the window but does not delete it, so it can still be asked.
    QVERIFY(!program_->window()->isVisible());
}

void AppWindowTest::mouseAndKeysChooseTheAccountShown() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(4);
    QVERIFY(program_->start());
    QLineEdit* number = program_->box("编辑框编号");
    QLineEdit* remark = program_->box("编辑框备注");
    auto* grid = program_->grid();

    // Accounts are numbered from 1 and row 0 is the header, so row 2 shows account 2; "a2-f6" is
    // its field 6.
    program_->clickCell(2, 3);
    QCOMPARE(number->text(), "2");
    QCOMPARE(remark->text(), "a2-f6");
    QCOMPARE(program_->box("编辑框支付密码")->text(), "a2-f11");

    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(number->text(), "3");
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(number->text(), "2");

    // No account holds this text, so it serves as a marker: if it is still there the boxes were
    // not refilled, and if "a2-f6" is back they were.
    remark->setText("typed");
    program_->clickCell(2, 3);  // the cursor's own cell: nothing moves
    QCOMPARE(remark->text(), "typed");
    QTest::keyClick(grid, Qt::Key_Right);  // same row, refilled
    QCOMPARE(remark->text(), "a2-f6");
    remark->setText("typed");
    QTest::keyClick(grid, Qt::Key_Left);
    QCOMPARE(remark->text(), "a2-f6");
    QCOMPARE(program_->model().取光标列号(), 3);

    program_->clickCell(4, 2, true);  // a right click moves without the event
    QCOMPARE(program_->model().取光标行号(), 4);
    // The cursor is on row 4 but the boxes still show account 2: after a right click the two
    // differ until the next event.
    QCOMPARE(number->text(), "2");

    program_->clickCell(0, 5);  // a column header shows row 1
    QCOMPARE(number->text(), "1");
    program_->clickCell(3, 0);  // a row header shows its row
    QCOMPARE(number->text(), "3");
    program_->clickCell(0, 0);  // the corner shows row 1
    QCOMPARE(number->text(), "1");

    // Column 6 is the grid's last, so Tab wraps to column 1 of row 2 and the boxes follow to
    // account 2.
    program_->clickCell(1, 6);
    QTest::keyClick(grid, Qt::Key_Tab);  // from the last column to the next row
    QCOMPARE(program_->model().取光标列号(), 1);
    QCOMPARE(number->text(), "2");
}

void AppWindowTest::saveStoresWhatWasTypedAndReloads() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(2);
    QVERIFY(program_->start());
    program_->clickCell(2, 1);

    QLineEdit* user = program_->box("编辑框用户名");
    user->setFocus();
    user->selectAll();
    QTest::keyClicks(user, "renamed");
    QTest::keyClick(user, Qt::Key_Return);  // Enter does nothing
    // This text goes in as an input method's because keyClicks sends Latin-1 characters only.
    typeInto(program_->box("编辑框备注"), "备注 ✓");
    program_->box("编辑框点数")->clear();
    QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);

    // Rows come ordered by number, so index 1 is account 2, the one selected above.
    const Row stored = program_->table()[1];
    QCOMPARE(stored[1].value(), std::string("renamed"));
    QCOMPARE(QString::fromStdString(stored[6].value()), "备注 ✓");
    // A cleared box is stored as null, not as an empty text.
    QVERIFY(!stored[2].has_value());
    QCOMPARE(program_->table()[0][1].value(), std::string("a1-f1"));
    // Column 1 of the grid shows the new name, so the list was read again after the save.
    QCOMPARE(QString::fromStdString(program_->model().GetCellData(2, 1, 1)), "renamed");
}

void AppWindowTest::wholeRoadWithMouseAndKeyboard() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(3);
    QVERIFY(program_->start());
    const auto before = program_->table();

    QTest::mouseClick(program_->button("按钮添加"), Qt::LeftButton);
    // The header, the three accounts and the new one make 5, which puts the new account in row 4.
    QCOMPARE(program_->model().行数(), 5);
    program_->clickCell(4, 1);
    QCOMPARE(program_->box("编辑框用户名")->text(), "");
    // The program chooses the number, so it is read from the box and kept for the final
    // comparison.
    const QString number = program_->box("编辑框编号")->text();
    QVERIFY(!number.isEmpty());

    // Every field, each box reached by Tab from the one before it in the tab order.
    const std::vector<std::pair<const char*, QString>> typed = {
        {"编辑框用户名", "new user"},    {"编辑框密码", "p@ss'word"},
        {"编辑框手机号", "13900000009"}, {"编辑框支付密码", "pay 99"},
        {"编辑框时间1", "2026-12-18"},   {"编辑框邮箱账号", "new@example.com"},
        {"编辑框时间3", "later"},        {"编辑框时间2", "2026-12-19 08:00"},
        {"编辑框邮箱密码", "m-pw"},      {"编辑框点数", "77"},
        {"编辑框备注", "新账户"},
    };
    QTest::mouseClick(program_->box("编辑框用户名"), Qt::LeftButton);
    for (const auto& [name, text] : typed) {
        QLineEdit* box = program_->box(name);
        // The save button sits among the boxes in the tab order; one more Tab steps over it.
        if (QApplication::focusWidget() == program_->button("按钮保存"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), box);
        // Selecting the old content first makes the typed text replace it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text == "新账户")
            typeInto(box, text);
        else
            QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), program_->grid());  // the remark wraps to the grid

    QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);
    // Reading everything again shows that the new name comes from the file and not from what was
    // left in the grid.
    QTest::mouseClick(program_->button("按钮读取全部"), Qt::LeftButton);
    QCOMPARE(QString::fromStdString(program_->model().GetCellData(4, 1, 1)), "new user");

    program_->clickCell(2, 2);
    QCOMPARE(program_->box("编辑框编号")->text(), "2");
    QTest::mouseClick(program_->button("按钮删除"), Qt::LeftButton);
    // Escape closes the window from inside an edit box too.
    QTest::keyClick(program_->box("编辑框备注"), Qt::Key_Escape);
    QVERIFY(!program_->window()->isVisible());

    // Account 2 was deleted, so the first and third rows must remain exactly as they were before.
    std::vector<Row> expected = {before[0], before[2]};
    Row added{number.toStdString()};
    // The list above is in tab order and the table in field order, so each text is found by its
    // box's name: the remark, typed last, belongs at index 6. Field 0 is the number, already in
    // the row.
    for (int f = 1; f < 12; ++f)
        for (const auto& [box, text] : typed)
            if (std::string(box) == 框表[f].name) added.push_back(text.toStdString());
    expected.push_back(added);
    // Comparing the whole table also shows that no other account was touched.
    QCOMPARE(program_->table(), expected);
}

QTEST_MAIN(AppWindowTest)
#include "app_window_test.moc"
