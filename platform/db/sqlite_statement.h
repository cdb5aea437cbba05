#pragma once

#include <sqlite3.h>

#include <string>
#include <string_view>

#include "platform/db/field_value.h"
#include "platform/db/sqlite_handle.h"

namespace platform::db {

// One prepared statement of a handle; finalized when the wrapper goes.
class Statement {
public:
    Statement() = default;
    Statement(SqliteHandle& db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // False when the text did not compile; also for an empty text.
    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() const { return stmt_; }
    // What follows the first statement of the text; a view of the text given.
    std::string_view tail() const { return tail_; }

    // Binds parameter index (1-based); values are never part of the SQL text.
    bool bind(int index, FieldView value);
    bool bindText(int index, std::string_view text);
    bool bindInteger(int index, sqlite3_int64 value);

    // SQLITE_ROW, SQLITE_DONE or the error code.
    int step();

    // Valid until the next step; inline, as the fetch of a whole result calls it per cell.
    FieldView column(int index) const;

private:
    SqliteHandle* db_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    std::string_view tail_;
};

inline FieldView Statement::column(int index) const {
    // One call into the statement, then plain reads of the value it holds.
    sqlite3_value* cell = sqlite3_column_value(stmt_, index);
    FieldView value;
    value.storageClass = sqlite3_value_type(cell);
    switch (value.storageClass) {
        case SQLITE_INTEGER:
            value.integer = sqlite3_value_int64(cell);
            break;
        case SQLITE_FLOAT:
            value.real = sqlite3_value_double(cell);
            break;
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(cell));
            value.bytes = {text, static_cast<std::size_t>(sqlite3_value_bytes(cell))};
            break;
        }
        case SQLITE_BLOB: {
            const auto* blob = static_cast<const char*>(sqlite3_value_blob(cell));
            const auto size = static_cast<std::size_t>(sqlite3_value_bytes(cell));
            value.bytes = size == 0 ? std::string_view() : std::string_view(blob, size);
            break;
        }
    }
    return value;
}

// Runs one statement without results; true on success.
bool execute(SqliteHandle& db, const char* sql);

// BEGIN IMMEDIATE now; ROLLBACK when it goes uncommitted. A failed COMMIT rolls back too.
// A write into a damaged file can spread the damage: on a file found damaged nothing
// begins, and a transaction that meets damage on its way never commits.
class WriteTransaction {
public:
    explicit WriteTransaction(SqliteHandle& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    bool begun() const { return begun_; }
    bool commit();

private:
    SqliteHandle& db_;
    bool begun_ = false;
};

// "name" with embedded quotes doubled.
std::string quotedIdentifier(std::string_view name);

}  // namespace platform::db
