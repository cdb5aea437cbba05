#pragma once

#include <memory>
#include <string>

struct sqlite3;

namespace platform::db {

// One open sqlite3 handle and what its calls have told of the file. Every prepare and
// step of the database layer is a Statement's, which passes its result code through
// checked(), so damage is noted wherever SQLite reports it.
class SqliteHandle {
public:
    // Opens an existing file read-write, never creating it; null on any failure.
    static std::unique_ptr<SqliteHandle> open(const std::string& path);
    ~SqliteHandle();
    SqliteHandle(const SqliteHandle&) = delete;
    SqliteHandle& operator=(const SqliteHandle&) = delete;

    sqlite3* get() const { return db_; }
    bool damaged() const { return damaged_; }

private:
    friend class Statement;

    explicit SqliteHandle(sqlite3* db) : db_(db) {}
    // Gives rc back; SQLITE_CORRUPT, SQLITE_NOTADB and their extended codes mark the
    // file damaged for as long as the handle lives.
    int checked(int rc);

    sqlite3* db_;
    bool damaged_ = false;
};

}  // namespace platform::db
