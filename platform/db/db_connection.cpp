#include "platform/db/db_connection.h"

#include <sqlite3.h>

#include "platform/core/program_directory.h"
#include "platform/db/connection_string.h"
#include "platform/db/sqlite_statement.h"

namespace platform::db {
namespace {

// Long enough to ride out another program's short write, short enough never to hang.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

DBConnection::DBConnection() = default;

DBConnection::~DBConnection() { close(); }

void DBConnection::close() {
    sqlite3_close_v2(db_);
    db_ = nullptr;
    damaged_ = false;
}

void DBConnection::noteLastError() {
    if (db_ == nullptr) return;
    const int primary = sqlite3_errcode(db_) & 0xff;
    if (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) damaged_ = true;
}

bool DBConnection::OpenAccessFile(const std::string& path, const std::string& password) {
    return Open(accessConnectionString(path, password));
}

bool DBConnection::Open(const std::string& connectionString) {
    close();
    const auto source = parseAccessConnectionString(connectionString);
    // SQLite files carry no password: a file that asks for one is not ours to open.
    if (!source || !source->password.empty() || source->path.empty()) return false;

    sqlite3* db = nullptr;
    const std::string path = nativePath(source->path);
    // The window's one thread alone uses the connection: no per-call locking.
    const int opened =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    bool usable = opened == SQLITE_OK;
    if (usable) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        sqlite3_extended_result_codes(db, 1);
        // A file that is not a database opens without complaint; reading it tells.
        Statement probe(db, "SELECT count(*) FROM sqlite_master");
        usable = probe.ok() && probe.step() == SQLITE_ROW;
    }
    if (!usable) {
        sqlite3_close_v2(db);
        return false;
    }
    db_ = db;
    return true;
}

}  // namespace platform::db
