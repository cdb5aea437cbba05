#include "platform/db/db_connection.h"

#include <sqlite3.h>

#include "platform/core/program_directory.h"
#include "platform/db/connection_string.h"
#include "platform/db/sqlite_handle.h"
#include "platform/db/sqlite_statement.h"

namespace platform::db {
namespace {

// Long enough to ride out another program's short write, short enough never to hang.
constexpr int kBusyTimeoutMs = 2000;

}  // namespace

DBConnection::DBConnection() = default;

DBConnection::~DBConnection() = default;

void DBConnection::close() { handle_.reset(); }

bool DBConnection::damaged() const { return handle_ != nullptr && handle_->damaged(); }

bool DBConnection::OpenAccessFile(const std::string& path, const std::string& password) {
    return Open(accessConnectionString(path, password));
}

bool DBConnection::Open(const std::string& connectionString) {
    close();
    const auto source = parseAccessConnectionString(connectionString);
    // SQLite files carry no password: a file that asks for one is not ours to open.
    if (!source || !source->password.empty() || source->path.empty()) return false;

    auto handle = SqliteHandle::open(nativePath(source->path));
    if (!handle) return false;
    sqlite3_busy_timeout(handle->get(), kBusyTimeoutMs);
    // A file that is not a database opens without complaint; reading it tells.
    Statement probe(*handle, "SELECT count(*) FROM sqlite_master");
    if (!probe.ok() || probe.step() != SQLITE_ROW) return false;
    handle_ = std::move(handle);
    return true;
}

}  // namespace platform::db
