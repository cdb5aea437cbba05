#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace kestrune_test {

// A row of a query: each column as text, or nullopt for null.
using Row = std::vector<std::optional<std::string>>;

// A connection of the test's own to a database file, straight through SQLite, as another
// program would hold it. Every failure throws std::runtime_error.
class SecondConnection {
public:
    enum class Open { existing, orCreate };
    explicit SecondConnection(const std::filesystem::path& file, Open open = Open::existing);
    ~SecondConnection();
    SecondConnection(const SecondConnection&) = delete;
    SecondConnection& operator=(const SecondConnection&) = delete;

    // Runs every statement of sql.
    void exec(const std::string& sql);
    // The rows of every statement of sql, each column as SQLite's text of it.
    std::vector<Row> rows(const std::string& sql);
    // The rows of one statement, each column as the bytes the file holds.
    std::vector<Row> bytes(const std::string& sql);
    // The first column of every row, "NULL" for null.
    std::vector<std::string> column(const std::string& sql);
    // The first column of the first row; "<no row>" when there is none.
    std::string scalar(const std::string& sql);
    // Borrowed, for statements of the caller's own; the connection keeps it.
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

}  // namespace kestrune_test
