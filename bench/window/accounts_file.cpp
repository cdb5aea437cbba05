/*
 * Builds a SQLite accounts file from a schema script and fills it with generated rows. The schema
 * text is read first, then the database is made under a temporary name beside the target, with the
 * inserts in one transaction, and renamed once its connection has closed. Failed SQLite calls that
 * are checked become exceptions, which unwind through the owning handles, so the statement is
 * finalized before the database closes.
 */
#include "accounts_file.h"

#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace kestrune_bench {
namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// The message is the connection's most recent error, so call this straight after the call it
// judges.
void check(bool ok, sqlite3* db, const std::string& what) {
    if (!ok) throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Texts of the lengths the register holds, CJK included, so the grid lays out real glyphs.
std::array<std::string, 11> fieldsOf(int number) {
    // The phone text pads the number to eight digits after 139: 42 gives 13900000042. Longer
    // numbers are kept whole.
    const std::string n = std::to_string(number);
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

void insertAccounts(sqlite3* db, int count) {
    sqlite3_stmt* raw = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO Vornhal VALUES (?,?,?,?,?,?,?,?,?,?,?,?)", -1, &raw,
                             nullptr) == SQLITE_OK,
          db, "prepare");
    Statement insert(raw);
    for (int number = 1; number <= count; ++number) {
        const auto fields = fieldsOf(number);
        // Parameters count from 1: the number takes the first, and fields 0 to 10 take parameters
        // 2 to 12.
        sqlite3_bind_int(insert.get(), 1, number);
        for (int f = 0; f < 11; ++f)
            sqlite3_bind_text(insert.get(), f + 2, fields[f].c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert.get()) == SQLITE_DONE, db, "insert");
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(insert.get());
    }
}

void build(const std::string& schema, const std::string& path, int count) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open(path.c_str(), &raw);
    // Owned before the check, because a failed open usually still returns a handle that must be
    // closed.
    Db db(raw);
    check(opened == SQLITE_OK, raw, "open " + path);
    check(sqlite3_exec(raw, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, raw, "schema");
    check(sqlite3_exec(raw, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK, raw, "begin");
    insertAccounts(raw, count);
    check(sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, raw, "commit");
}

}  // namespace

void writeAccountsFile(const std::string& schemaPath, const std::string& target, int count) {
    const std::string schema = readText(schemaPath);
    const std::string partial = target + ".partial";
    // A leftover from an interrupted run would otherwise be opened and added to.
    std::filesystem::remove(partial);
    try {
        build(schema, partial, count);
    } catch (...) {
        std::filesystem::remove(partial);
        throw;
    }
    std::filesystem::rename(partial, target);
}

}  // namespace kestrune_bench
