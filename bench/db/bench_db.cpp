// The listing's cost: a record set's open plus reads of fields 0 to 6 of every record,
// beside a bare SQLite loop that copies the same texts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "tests/support/accounts_file.h"
#include "tests/support/recording_error_box.h"

namespace {

// One file per size, built on first use and kept between runs.
std::string accountsFile(int accounts) {
    // The account count is part of the name, so the 1000 and 100000 runs use separate files. A
    // file already there is used as it stands, so one written under an older schema stays until it
    // is deleted.
    const std::string path = "/tmp/kestrune-bench-accounts-" + std::to_string(accounts) + ".mdb";
    if (!std::filesystem::exists(path)) kestrune_test::writeAccountsFile(path, accounts);
    return path;
}

void BM_RecordSetListing(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    platform::db::DBConnection connection;
    if (!connection.OpenAccessFile(accountsFile(accounts), "")) {
        state.SkipWithError("cannot open the accounts file");
        return;
    }
    kestrune_test::RecordingErrorBox box;
    // A text sent to the box becomes an exception, so a failed open or read is not timed as if it
    // had worked.
    box.onShow = [](const std::string& text) { throw std::runtime_error(text); };
    platform::db::RecordSet records(box);
    records.BindConnection(connection);
    std::string text;
    for (auto _ : state) {
        // The query is opened anew in each iteration and so is timed, while the connection above
        // is opened once, outside the loop.
        records.Open("select * from Vornhal", 1);
        const int count = records.RecordCount();
        for (int r = 0; r < count; ++r) {
            for (int f = 0; f <= 6; ++f) {
                records.ReadField(f, text);
                // Nothing else uses the text, so this keeps the optimiser from dropping the work
                // that produced it.
                benchmark::DoNotOptimize(text.data());
            }
            records.MoveNext();
        }
    }
    // Items are accounts: 50 iterations over 1000 accounts count as 50000.
    state.SetItemsProcessed(state.iterations() * accounts);
}

// flags: the open's threading mode; the record set's connection opens without a mutex.
void bareListing(benchmark::State& state, int flags) {
    const int accounts = static_cast<int>(state.range(0));
    sqlite3* db = nullptr;
    sqlite3_open_v2(accountsFile(accounts).c_str(), &db, SQLITE_OPEN_READWRITE | flags, nullptr);
    // The strings outlive the loop, so a later row can reuse the capacity an earlier one left.
    std::string fields[7];
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "select * from Vornhal", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int f = 0; f <= 6; ++f) {
                const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, f));
                // SQL NULL comes back as a null pointer with a byte count of 0, and is stored as
                // empty text. The count is asked for after sqlite3_column_text, so it measures the
                // UTF-8 form that call produced.
                fields[f].assign(value ? value : "",
                                 static_cast<std::size_t>(sqlite3_column_bytes(stmt, f)));
                benchmark::DoNotOptimize(fields[f].data());
            }
        }
        // Each iteration prepares its own statement; one left unfinalized would also make
        // sqlite3_close refuse to close the connection.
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
