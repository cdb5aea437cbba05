/*
 * Opens and closes one SQLite connection and remembers for its lifetime whether a result code
 * reported a damaged file.
 */
#include "platform/db/sqlite_handle.h"

#include <sqlite3.h>

namespace platform::db {

std::unique_ptr<SqliteHandle> SqliteHandle::open(const std::string& path) {
    sqlite3* db = nullptr;
    // The window's one thread alone uses the connection: no per-call locking.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // A failed open can still hand out a handle, which must be closed; closing null does
        // nothing.
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    return std::unique_ptr<SqliteHandle>(new SqliteHandle(db));
}

SqliteHandle::~SqliteHandle() { sqlite3_close_v2(db_); }

int SqliteHandle::checked(int rc) {
    // The low byte of an extended code is its primary code: 267 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) damaged_ = true;
    return rc;
}

}  // namespace platform::db
