#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/error_box.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

namespace dbtest {

// Records every text shown instead of showing it.
class RecordingBox : public platform::ErrorBox {
public:
    void show(const std::string& text) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// A fresh folder under the system's temporary directory, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// A connection of the test's own, straight through SQLite; creates the file.
class RawDb {
public:
    explicit RawDb(const std::string& path);
    ~RawDb();
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void exec(const std::string& sql);  // fails the test on an error
    // The first column of every row of sql, as SQLite's own text ("NULL" for null).
    std::vector<std::string> column(const std::string& sql);
    std::string scalar(const std::string& sql);
    sqlite3* get() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// The account table as the program's database holds it.
std::string vornhalSchema();

// A file with the account table and accounts numbered 1.. with user names user1, ...
void makeAccountsFile(const std::string& path, int accounts);

// A fresh file of three accounts, the connection open on it, a record set bound to it.
class ThreeAccountsTest : public ::testing::Test {
protected:
    TempDir dir;
    std::string path = dir.file("qd.mdb");
    platform::db::DBConnection connection;
    RecordingBox box;
    platform::db::RecordSet records{box};

    void SetUp() override {
        makeAccountsFile(path, 3);
        ASSERT_TRUE(connection.OpenAccessFile(path, ""));
        records.BindConnection(connection);
    }
};

}  // namespace dbtest
