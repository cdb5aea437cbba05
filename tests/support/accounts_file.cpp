/*
 * Builds account databases for the tests in two ways. One runs a schema and then a script of
 * inserts with tagged texts, in a file made beforehand. The other binds longer, more varied texts
 * to one prepared statement, builds the file under a temporary name and renames it onto the
 * target.
 */
#include "tests/support/accounts_file.h"

#include <sqlite3.h>

#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace kestrune_test {
namespace {

struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

void check(bool ok, sqlite3* db, const std::string& what) {
    if (!ok) throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

// Texts of the lengths the register holds, CJK included, so the grid lays out real glyphs.
std::array<std::string, 11> fieldsOf(int number) {
    const std::string n = std::to_string(number);
    // For number 42 the second text is "42" and the seventh is 139, six zeros and 42, 11 digits in
    // all. The second starts again at 0 for number 5000, and numbers of 8 digits or more get no
    // zeros.
    return {"用户" + n,
            std::to_string(number % 5000),
            "2009-03-05 10:20:30",
            "2010-11-12 08:00:00",
            "2011-01-02 23:59:59",
            "备注 " + n,
            "139" + std::string(n.size() < 8 ? 8 - n.size() : 0, '0') + n,
            "mail" + n + "@example.com",
            "mailpw" + n,
            "secret" + n,
            "pay" + n};
}

void insertFilled(sqlite3* db, int count) {
    sqlite3_stmt* raw = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO Vornhal VALUES (?,?,?,?,?,?,?,?,?,?,?,?)", -1, &raw,
                             nullptr) == SQLITE_OK,
          db, "prepare");
    Statement insert(raw);
    for (int number = 1; number <= count; ++number) {
        const auto fields = fieldsOf(number);
        // Parameters count from 1: the number is 1 and fields[f] is f + 2, so fields[10] fills the
        // twelfth.
        sqlite3_bind_int(insert.get(), 1, number);
        for (int f = 0; f < 11; ++f)
            sqlite3_bind_text(insert.get(), f + 2, fields[f].c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert.get()) == SQLITE_DONE, db, "insert");
        // A statement that has run must be reset before it takes new values.
        sqlite3_reset(insert.get());
    }
}

void build(const std::string& path, int count) {
    SecondConnection db(path, SecondConnection::Open::orCreate);
    db.exec(accountSchema());
    // One transaction spares SQLite a separate commit for each row.
    db.exec("BEGIN");
    insertFilled(db.handle(), count);
    db.exec("COMMIT");
}

}  // namespace

std::string accountSchema() {
    std::ifstream in(KESTRUNE_SCHEMA, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("cannot read ") + KESTRUNE_SCHEMA);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

void makeDatabase(const std::filesystem::path& file, const std::string& schema) {
    SecondConnection(file, SecondConnection::Open::orCreate).exec(schema);
}

Row account(int number, const std::string& tag) {
    Row row{std::to_string(number)};
    for (int f = 1; f <= 11; ++f) row.push_back(tag + "-f" + std::to_string(f));
    return row;
}

void insertAccounts(const std::filesystem::path& file, int count) {
    std::string sql = "BEGIN;";
    for (int n = 1; n <= count; ++n) {
        const Row row = account(n, "a" + std::to_string(n));
        sql += "INSERT INTO Vornhal VALUES (" + *row[0];
        // The texts go between quotes without escaping, which works because the tags used here
        // contain no quote.
        for (std::size_t f = 1; f < row.size(); ++f) sql += ",'" + *row[f] + "'";
        sql += ");";
    }
    SecondConnection(file).exec(sql + "COMMIT;");
}

void writeAccountsFile(const std::filesystem::path& target, int count) {
    // The partial file lies beside the target, so the rename stays within one folder and target is
    // replaced only once the build is whole. A leftover is removed first, so the build starts from
    // an empty file.
    const std::string partial = target.string() + ".partial";
    std::filesystem::remove(partial);
    try {
        build(partial, count);
    } catch (...) {
        std::filesystem::remove(partial);
        throw;
    }
    std::filesystem::rename(partial, target);
}

}  // namespace kestrune_test
