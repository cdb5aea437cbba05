#include "db_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace dbtest {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-db-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

RawDb::RawDb(const std::string& path) {
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
        ADD_FAILURE() << "cannot open " << path << ": " << sqlite3_errmsg(db_);
}

RawDb::~RawDb() { sqlite3_close(db_); }

void RawDb::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (message ? message : "?");
    sqlite3_free(message);
}

std::vector<std::string> RawDb::column(const std::string& sql) {
    std::vector<std::string> values;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        return values;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(stmt, 0);
        values.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    sqlite3_finalize(stmt);
    return values;
}

std::string RawDb::scalar(const std::string& sql) {
    const auto values = column(sql);
    return values.empty() ? std::string("<no row>") : values.front();
}

std::string vornhalSchema() {
    std::ifstream file(KESTRUNE_SCHEMA);
    std::stringstream text;
    text << file.rdbuf();
    if (text.str().empty()) ADD_FAILURE() << "cannot read " << KESTRUNE_SCHEMA;
    return text.str();
}

void makeAccountsFile(const std::string& path, int accounts) {
    RawDb db(path);
    db.exec(vornhalSchema());
    db.exec("BEGIN");
    for (int i = 1; i <= accounts; ++i) {
        const std::string n = std::to_string(i);
        db.exec("INSERT INTO Vornhal VALUES (" + n + ", 'user" + n + "', '" + n + "0', '2009-03-0" +
                std::to_string(i % 9 + 1) + "', NULL, '', 'remark " + n + "', '1390000" + n +
                "', 'm" + n + "@example.com', 'mp" + n + "', 'pw" + n + "', 'pay" + n + "')");
    }
    db.exec("COMMIT");
}

}  // namespace dbtest
