/*
 * Wraps prepared statements and write transactions so that each is ended by its destructor. Result
 * codes of prepare and step pass through the handle's checked(), and the transaction reads the
 * resulting damage mark before it begins and again before it commits. Binding reports success as a
 * plain bool and leaves that mark alone.
 */
#include "platform/db/sqlite_statement.h"

#include <utility>

namespace platform::db {

Statement::Statement(SqliteHandle& db, std::string_view sql) : db_(&db) {
    const char* tail = nullptr;
    if (db.checked(sqlite3_prepare_v2(db.get(), sql.data(), static_cast<int>(sql.size()), &stmt_,
                                      &tail)) != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        return;
    }
    // SQLite's end pointer becomes a view into sql, so the caller's text must outlive any use of
    // tail().
    if (tail != nullptr) tail_ = sql.substr(static_cast<std::size_t>(tail - sql.data()));
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)), tail_(other.tail_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        // Frees the statement held so far before taking the other's, which is left null so that it
        // is finalized only once.
        sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
        tail_ = other.tail_;
    }
    return *this;
}

bool Statement::bind(int index, FieldView value) {
    switch (value.storageClass) {
        case SQLITE_INTEGER:
            return bindInteger(index, value.integer);
        case SQLITE_FLOAT:
            return sqlite3_bind_double(stmt_, index, value.real) == SQLITE_OK;
        case SQLITE_TEXT:
            return bindText(index, value.bytes);
        case SQLITE_BLOB:
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not live until the
            // step.
            return sqlite3_bind_blob64(stmt_, index, value.bytes.data(), value.bytes.size(),
                                       SQLITE_TRANSIENT) == SQLITE_OK;
        default:
            return sqlite3_bind_null(stmt_, index) == SQLITE_OK;
    }
}

bool Statement::bindText(int index, std::string_view text) {
    return sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8) == SQLITE_OK;
}

bool Statement::bindInteger(int index, sqlite3_int64 value) {
    return sqlite3_bind_int64(stmt_, index, value) == SQLITE_OK;
}

int Statement::step() {
    // Covers text that did not compile and a default-built statement, whose db_ is null too.
    if (stmt_ == nullptr) return SQLITE_MISUSE;
    return db_->checked(sqlite3_step(stmt_));
}

bool execute(SqliteHandle& db, const char* sql) {
    Statement statement(db, sql);
    // A statement that yields a row counts as failed, since its first step is not SQLITE_DONE.
    return statement.ok() && statement.step() == SQLITE_DONE;
}

WriteTransaction::WriteTransaction(SqliteHandle& db) : db_(db) {
    // IMMEDIATE asks for the write lock at once, so a conflict with another writer shows here and
    // not at the first write.
    begun_ = !db_.damaged() && execute(db_, "BEGIN IMMEDIATE");
}

WriteTransaction::~WriteTransaction() {
    // SQLite rolls back by itself after some errors and returns to autocommit; a ROLLBACK then
    // would find no transaction.
    if (begun_ && sqlite3_get_autocommit(db_.get()) == 0) execute(db_, "ROLLBACK");
}

bool WriteTransaction::commit() {
    // Damage met by any step of this transaction, reads included, leaves it to roll back.
    if (!begun_ || db_.damaged()) return false;
    if (!execute(db_, "COMMIT")) return false;  // still open: the destructor rolls back
    // Tells the destructor that nothing is left to roll back.
    begun_ = false;
    return true;
}

std::string quotedIdentifier(std::string_view name) {
    std::string quoted = "\"";
    for (char c : name) {
        // The name a"b becomes "a""b", so a quote inside cannot end the identifier early.
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

}  // namespace platform::db
