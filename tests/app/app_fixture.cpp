/*
 * Drives the real window over a database file in a temporary folder, so that a test can click and
 * type as a user would and then look at what the file holds. The constructor points the program
 * directory at the folder; a test that wants a database creates it next and then calls start().
 * The accessors for the window, grid, boxes and buttons go through what start() loaded, so they
 * must not be called before it. Queries on the file open a connection for the one statement.
 */
#include "app_fixture.h"

#include <QApplication>
#include <QFile>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "platform/core/program_directory.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "register/载入启动窗口.h"
#include "tests/support/accounts_file.h"

namespace kestrune_app_test {

using kestrune_test::accountSchema;
using kestrune_test::insertAccounts;
using kestrune_test::makeDatabase;

std::vector<Row> query(const QString& file, const std::string& sql) {
    return kestrune_test::SecondConnection(file.toStdString()).rows(sql);
}

void typeInto(QLineEdit* box, const QString& text) {
    box->setFocus();
    // The committed string replaces the selection; with nothing selected it would be inserted into
    // the old text.
    box->selectAll();
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(box, &commit);
}

namespace {

// One statement on its own connection; the rows as bytes.
std::vector<Row> bytesQuery(const QString& file, const std::string& sql) {
    return kestrune_test::SecondConnection(file.toStdString()).bytes(sql);
}

std::string columnName(const QString& file, int field) {
    return query(file, "SELECT name FROM pragma_table_info('Vornhal') WHERE cid = " +
                           std::to_string(field))
        .at(0)
        .at(0)
        .value();
}

}  // namespace

FileLock::FileLock(const QString& file)
    : db_(std::make_unique<kestrune_test::SecondConnection>(file.toStdString())) {
    // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement.
    db_->exec("BEGIN EXCLUSIVE");
}

FileLock::~FileLock() = default;

// Closing the connection rolls its transaction back.
void FileLock::release() { db_.reset(); }

Program::Program() { platform::setProgramDirectory(folder_.path().string()); }

// Defined here, where the loaded window's type is complete. loaded_ is declared after folder_, so
// the window is destroyed before its folder.
Program::~Program() = default;

QString Program::file() const { return QString::fromStdString(folder_.file("qd.mdb")); }

void Program::createDatabase(int accounts) { createDatabase(accounts, accountSchema()); }

void Program::createEncodedDatabase(int accounts, const std::string& encoding) {
    // The encoding holds when it is set before the file's first table.
    createDatabase(accounts, "PRAGMA encoding = '" + encoding + "';" + accountSchema());
}

void Program::createDatabase(int accounts, const std::string& schema) {
    makeDatabase(file().toStdString(), schema);
    insertAccounts(file().toStdString(), accounts);
}

QByteArray Program::fileBytes() const {
    QFile bytes(file());
    // An empty result also stands for a file that cannot be opened or has no bytes.
    return bytes.open(QIODevice::ReadOnly) ? bytes.readAll() : QByteArray();
}

bool Program::start() {
    loaded_ = 载入启动窗口();
    if (!loaded_) return false;
    loaded_->host->start();
    return QTest::qWaitForWindowActive(window());
}

QWidget* Program::window() { return loaded_->host->window(); }

platform::grid::GridWidget* Program::grid() {
    return qobject_cast<platform::grid::GridWidget*>(loaded_->host->widget("高级表格1"));
}

platform::grid::GridModel& Program::model() { return *loaded_->host->grid("高级表格1"); }

QLineEdit* Program::box(const char* name) {
    return qobject_cast<QLineEdit*>(loaded_->host->widget(name));
}

QPushButton* Program::button(const char* name) {
    return qobject_cast<QPushButton*>(loaded_->host->widget(name));
}

QPoint Program::cellPoint(int row, int column) {
    // Scrolling comes before CellRect, since the rectangle depends on the scroll position. Row 0
    // and column 0 are headers and are not scrolled to.
    if (row > 0 && column > 0) model().EnsureVisible(row, column);
    const auto rect = model().CellRect(row, column);
    if (!rect) throw std::runtime_error("cell not on screen");
    return {rect->x + rect->width / 2, rect->y + rect->height / 2};
}

void Program::clickCell(int row, int column, bool right) {
    QTest::mouseClick(grid()->viewport(), right ? Qt::RightButton : Qt::LeftButton, {},
                      cellPoint(row, column));
}

std::vector<Row> Program::table() { return query(file(), "SELECT * FROM Vornhal ORDER BY 编号"); }

Row Program::storedBytes(int number) {
    std::string sql = "SELECT ";
    // A cast to BLOB keeps the text's bytes in the file's encoding: "A" in a UTF-16le file comes
    // back as 41 00.
    for (int f = 0; f < 12; ++f)
        sql += (f > 0 ? ", " : "") + std::string("CAST(\"") + columnName(file(), f) + "\" AS BLOB)";
    return bytesQuery(file(), sql + " FROM Vornhal WHERE 编号 = " + std::to_string(number)).at(0);
}

void Program::storeText(int number, int field, const std::string& bytes) {
    // A literal: a bound blob would be cast from UTF-8 whatever the file's encoding.
    const std::string hex = QByteArray::fromStdString(bytes).toHex().toStdString();
    // Hex digits need no quoting: the bytes a'b become X'612762', so a quote in them cannot end
    // the literal early.
    bytesQuery(file(), "UPDATE Vornhal SET \"" + columnName(file(), field) + "\" = CAST(X'" + hex +
                           "' AS TEXT) WHERE 编号 = " + std::to_string(number));
}

}  // namespace kestrune_app_test
