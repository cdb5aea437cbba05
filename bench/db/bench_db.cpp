// The listing's cost: a record set's open plus reads of fields 0 to 6 of every record,
// beside a bare SQLite loop that copies the same texts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/core/error_box.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

namespace {

constexpr const char* kSchema =
    "CREATE TABLE Vornhal (\"编号\" INTEGER PRIMARY KEY AUTOINCREMENT, \"用户名\" TEXT,"
    " \"点数\" TEXT, \"购买时间1\" TEXT, \"购买时间2\" TEXT, \"购买时间3\" TEXT, \"备注\" TEXT,"
    " \"手机编号\" TEXT, \"邮箱账号\" TEXT, \"邮箱密码\" TEXT, \"密码\" TEXT, \"支付密码\" TEXT)";

void check(int status, sqlite3* db) {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

void fill(const std::string& path, int accounts) {
    sqlite3* db = nullptr;
    check(sqlite3_open(path.c_str(), &db), db);
    check(sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr), db);
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, "INSERT INTO Vornhal VALUES (NULL,?,?,?,?,?,?,?,?,?,?,?)", -1,
                             &insert, nullptr),
          db);
    for (int i = 1; i <= accounts; ++i) {
        const std::string n = std::to_string(i);
        const std::string values[11] = {
            "buyer_" + n,
            std::to_string(i % 5000),
            "2009-03-05 10:20:30",
            "2010-11-12 08:00:00",
            "2011-01-02 23:59:59",
            "备注 remark " + n,
            "139" + std::string(8 - std::min<size_t>(8, n.size()), '0') + n,
            "mail" + n + "@example.com",
            "mailpw" + n,
            "secret" + n,
            "pay" + n};
        for (int c = 0; c < 11; ++c)
            sqlite3_bind_text(insert, c + 1, values[c].c_str(), -1, SQLITE_TRANSIENT);
        check(sqlite3_step(insert), db);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    sqlite3_close(db);
}

// One file per size, built on first use and kept between runs.
std::string accountsFile(int accounts) {
    const std::string path = "/tmp/kestrune-bench-db-" + std::to_string(accounts) + ".mdb";
    if (!std::filesystem::exists(path)) {
        const std::string partial = path + ".part";
        std::filesystem::remove(partial);
        fill(partial, accounts);
        std::filesystem::rename(partial, path);
    }
    return path;
}

class SilentBox : public platform::ErrorBox {
public:
    void show(const std::string& text) override { throw std::runtime_error(text); }
};

void BM_RecordSetListing(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    platform::db::DBConnection connection;
    if (!connection.OpenAccessFile(accountsFile(accounts), "")) {
        state.SkipWithError("cannot open the accounts file");
        return;
    }
    SilentBox box;
    platform::db::RecordSet records(box);
    records.BindConnection(connection);
    std::string text;
    for (auto _ : state) {
        records.Open("select * from Vornhal", 1);
        const int count = records.RecordCount();
        for (int r = 0; r < count; ++r) {
            for (int f = 0; f <= 6; ++f) {
                records.ReadField(f, text);
                benchmark::DoNotOptimize(text.data());
            }
            records.MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * accounts);
}

// flags: the open's threading mode; the record set's connection opens without a mutex.
void bareListing(benchmark::State& state, int flags) {
    const int accounts = static_cast<int>(state.range(0));
    sqlite3* db = nullptr;
    sqlite3_open_v2(accountsFile(accounts).c_str(), &db, SQLITE_OPEN_READWRITE | flags, nullptr);
    std::string fields[7];
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select * from Vornhal", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f <= 6; ++f) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
                fields[f].assign(value ? value : "",
                                 static_cast<std::size_t>(sqlite3_column_bytes(stmt, f)));
                benchmark::DoNotOptimize(fields[f].data());
            }
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * accounts);
}

void BM_BareSqliteListing(benchmark::State& state) { bareListing(state, 0); }
void BM_BareSqliteListingNoMutex(benchmark::State& state) {
    bareListing(state, SQLITE_OPEN_NOMUTEX);
}

BENCHMARK(BM_RecordSetListing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqliteListing)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSqliteListingNoMutex)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
