#pragma once

#include <string>

struct sqlite3;

namespace platform::db {

// "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=<path>", with the password part only
// when the password is not empty.
std::string accessConnectionString(const std::string& path, const std::string& password);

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

    bool isOpen() const { return db_ != nullptr; }
    void close();

    // The handle for record sets bound to this connection; null when not open.
    sqlite3* handle() const { return db_; }

    // Once a call has found the file damaged, record sets write nothing more to it:
    // a write into a damaged file can spread the damage. Reads go on as they can.
    void noteLastError();
    bool damaged() const { return damaged_; }

private:
    sqlite3* db_ = nullptr;
    bool damaged_ = false;
};

}  // namespace platform::db
