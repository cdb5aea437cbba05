#include "app_fixture.h"

#include <sqlite3.h>

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "platform/core/program_directory.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "register/载入启动窗口.h"

namespace kestrune_app_test {

std::vector<Row> query(const QString& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::vector<Row> rows;
    if (sqlite3_open_v2(file.toStdString().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.toStdString());
    }
    sqlite3_stmt* st = nullptr;
    const char* tail = sql.c_str();
    while (*tail != '\0') {
        if (sqlite3_prepare_v2(db, tail, -1, &st, &tail) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_close(db);
            throw std::runtime_error(sql + ": " + message);
        }
        if (st == nullptr) break;
        while (sqlite3_step(st) == SQLITE_ROW) {
            Row row;
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                row.push_back(sqlite3_column_type(st, c) == SQLITE_NULL
                                  ? std::nullopt
                                  : std::optional<std::string>(
                                        reinterpret_cast<const char*>(sqlite3_column_text(st, c))));
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return rows;
}

namespace {

sqlite3* openFile(const QString& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.toStdString().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) !=
        SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + file.toStdString());
    }
    return db;
}

struct Finalize {
    void operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }
};

// One statement on its own connection; the rows as bytes.
std::vector<Row> bytesQuery(const QString& file, const std::string& sql) {
    sqlite3* db = openFile(file);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        const std::string message = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw std::runtime_error(sql + ": " + message);
    }
    std::unique_ptr<sqlite3_stmt, Finalize> st(raw);
    std::vector<Row> rows;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(raw)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(raw); ++c) {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(raw, c));
            if (sqlite3_column_type(raw, c) == SQLITE_NULL)
                row.push_back(std::nullopt);
            else
                row.push_back(std::string(bytes == nullptr ? "" : bytes,
                                          static_cast<std::size_t>(sqlite3_column_bytes(raw, c))));
        }
        rows.push_back(std::move(row));
    }
    st.reset();
    const std::string message = sqlite3_errmsg(db);
    sqlite3_close(db);
    if (status != SQLITE_DONE) throw std::runtime_error(sql + ": " + message);
    return rows;
}

std::string columnName(const QString& file, int field) {
    return query(file, "SELECT name FROM pragma_table_info('Vornhal') WHERE cid = " +
                           std::to_string(field))
        .at(0)
        .at(0)
        .value();
}

}  // namespace

FileLock::FileLock(const QString& file) : db_(openFile(file)) {
    if (sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db_);
        throw std::runtime_error("cannot lock " + file.toStdString());
    }
}

FileLock::~FileLock() { release(); }

void FileLock::release() {
    if (db_ == nullptr) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
}

struct Program::Folder {
    QTemporaryDir dir;
};

Program::Program() : folder_(std::make_unique<Folder>()) {
    platform::setProgramDirectory(folder_->dir.path().toStdString());
}

Program::~Program() = default;

QString Program::file() const { return folder_->dir.filePath("qd.mdb"); }

namespace {

std::string accountSchema() {
    QFile schema(KESTRUNE_SCHEMA);
    schema.open(QIODevice::ReadOnly);
    return schema.readAll().toStdString();
}

}  // namespace

void Program::createDatabase(int accounts) { createDatabase(accounts, accountSchema()); }

void Program::createEncodedDatabase(int accounts, const std::string& encoding) {
    // The encoding holds when it is set before the file's first table.
    createDatabase(accounts, "PRAGMA encoding = '" + encoding + "';" + accountSchema());
}

void Program::createDatabase(int accounts, const std::string& schema) {
    std::string sql = schema;
    for (int n = 1; n <= accounts; ++n) {
        sql += "INSERT INTO Vornhal VALUES (" + std::to_string(n);
        for (int f = 1; f <= 11; ++f)
            sql += ",'a" + std::to_string(n) + "-f" + std::to_string(f) + "'";
        sql += ");";
    }
    QFile(file()).open(QIODevice::WriteOnly);  // an empty file is an empty database
    query(file(), sql);
}

QByteArray Program::fileBytes() const {
    QFile bytes(file());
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
    for (int f = 0; f < 12; ++f)
        sql += (f > 0 ? ", " : "") + std::string("CAST(\"") + columnName(file(), f) + "\" AS BLOB)";
    return bytesQuery(file(), sql + " FROM Vornhal WHERE 编号 = " + std::to_string(number)).at(0);
}

void Program::storeText(int number, int field, const std::string& bytes) {
    // A literal: a bound blob would be cast from UTF-8 whatever the file's encoding.
    const std::string hex = QByteArray::fromStdString(bytes).toHex().toStdString();
    bytesQuery(file(), "UPDATE Vornhal SET \"" + columnName(file(), field) + "\" = CAST(X'" + hex +
                           "' AS TEXT) WHERE 编号 = " + std::to_string(number));
}

}  // namespace kestrune_app_test
