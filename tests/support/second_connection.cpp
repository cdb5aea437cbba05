/*
 * Opens a database file with plain SQLite calls and turns query results into rows of optional
 * strings. The query methods share readAll, which steps a prepared statement and reads each column
 * through textOf or bytesOf; column and scalar build on rows. A prepare or step that fails ends in
 * an exception carrying SQLite's message.
 */
#include "tests/support/second_connection.h"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace kestrune_test {
namespace {

// Finalizes the statement also when a throw unwinds, since sqlite3_close refuses to close a
// connection with statements still pending.
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

std::optional<std::string> textOf(sqlite3_stmt* statement, int c) {
    // The type is asked before the text is read, because a conversion can change what SQLite
    // reports.
    if (sqlite3_column_type(statement, c) == SQLITE_NULL) return std::nullopt;
    return reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
}

std::optional<std::string> bytesOf(sqlite3_stmt* statement, int c) {
    if (sqlite3_column_type(statement, c) == SQLITE_NULL) return std::nullopt;
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
    // SQLite gives a null pointer for a zero-length blob, so "" takes its place with length 0. The
    // explicit length keeps zero bytes inside the value.
    return std::string(bytes == nullptr ? "" : bytes,
                       static_cast<std::size_t>(sqlite3_column_bytes(statement, c)));
}

using Read = std::optional<std::string> (*)(sqlite3_stmt*, int);

// Steps statement to its end, adding each row to rows; false when a step fails.
bool readAll(sqlite3_stmt* statement, Read read, std::vector<Row>& rows) {
    // Kept past the loop: only SQLITE_DONE means that the rows ran out, other codes are failures.
    int status;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) row.push_back(read(statement, c));
        rows.push_back(std::move(row));
    }
    return status == SQLITE_DONE;
}

}  // namespace

SecondConnection::SecondConnection(const std::filesystem::path& file, Open open) {
    const int flags = SQLITE_OPEN_READWRITE | (open == Open::orCreate ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and a throwing constructor
        // runs no destructor, so it is closed here. The message is copied first because it belongs
        // to the handle.
        const std::string message = sqlite3_errmsg(db_);
        sqlite3_close(db_);
        throw std::runtime_error("cannot open " + file.string() + ": " + message);
    }
}

SecondConnection::~SecondConnection() { sqlite3_close(db_); }

void SecondConnection::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(sql + ": " + text);
    }
}

std::vector<Row> SecondConnection::rows(const std::string& sql) {
    std::vector<Row> rows;
    // Each prepare moves tail past the statement it compiled. For "SELECT 1; SELECT 2" the second
    // pass starts at " SELECT 2", and the rows of both end up in one list.
    for (const char* tail = sql.c_str(); *tail != '\0';) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v2(db_, tail, -1, &raw, &tail) != SQLITE_OK)
            throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
        if (raw == nullptr) break;  // only blanks or comments left
        Statement statement(raw);
        if (!readAll(raw, textOf, rows)) throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    }
    return rows;
}

std::vector<Row> SecondConnection::bytes(const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    Statement statement(raw);
    std::vector<Row> rows;
    if (!readAll(raw, bytesOf, rows)) throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    return rows;
}

std::vector<std::string> SecondConnection::column(const std::string& sql) {
    std::vector<std::string> values;
    for (const Row& row : rows(sql)) values.push_back(row.at(0).value_or("NULL"));
    return values;
}

std::string SecondConnection::scalar(const std::string& sql) {
    const auto values = column(sql);
    return values.empty() ? std::string("<no row>") : values.front();
}

}  // namespace kestrune_test
