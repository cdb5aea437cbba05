#pragma once

#include <memory>
#include <string>

namespace platform::db {

class SqliteHandle;

// The one connection to the database file. Owns its sqlite3 handle.
class DBConnection {
public:
    DBConnection();
    ~DBConnection();
    DBConnection(const DBConnection&) = delete;
    DBConnection& operator=(const DBConnection&) = delete;

    // Opens the connection on the file at path (Windows separators allowed). Never
    // creates the file. False, with no message, on any failure; then not open.
    bool OpenAccessFile(const std::string& path, const std::string& password);

    // Opens on a connection string naming the Jet provider and a Data Source.
    bool Open(const std::string& connectionString);

    bool isOpen() const { return handle_ != nullptr; }
    void close();

    // The handle for record sets bound to this connection; null when not open.
    SqliteHandle* handle() const { return handle_.get(); }

    // Whether any call since the open has met damage in the file. From then on nothing
    // more is written to it; reads go on as they can.
    bool damaged() const;

private:
    std::unique_ptr<SqliteHandle> handle_;
};

}  // namespace platform::db
