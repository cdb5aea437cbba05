#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/db/field_value.h"
#include "platform/db/snapshot.h"
#include "platform/db/sqlite_handle.h"

namespace platform::db {

// The one table that every column of a result comes from, and how its rows are named.
class TableWriter {
public:
    // nullopt when the columns do not all come from one table.
    static std::optional<TableWriter> of(const std::vector<ResultColumn>& columns);

    using Pending = std::vector<std::optional<FieldValue>>;  // one per result column

    // Each runs as one write transaction and yields the record as the table now holds
    // it, in result column order; nullopt when anything fails (all rolled back).
    std::optional<std::vector<FieldValue>> update(SqliteHandle& db,
                                                  const std::vector<FieldView>& original,
                                                  const Pending& pending);
    std::optional<std::vector<FieldValue>> insert(SqliteHandle& db, const Pending& pending);
    // True when exactly that record left the table.
    bool remove(SqliteHandle& db, const std::vector<FieldView>& original);

private:
    TableWriter(std::string database, std::string table, std::vector<std::string> columns);

    std::string tableName() const;
    int rowidColumn(SqliteHandle& db);
    std::optional<sqlite3_int64> findRowid(SqliteHandle& db,
                                           const std::vector<FieldView>& original);
    std::optional<std::vector<FieldValue>> readRow(SqliteHandle& db, sqlite3_int64 rowid) const;
    // The table's key: its primary key columns, or its first column where it has none.
    const std::vector<std::string>& keyColumns(SqliteHandle& db);
    // True when the row holds a value in every key column.
    bool keyed(SqliteHandle& db, sqlite3_int64 rowid);
    // The result columns with a pending value, each table column once.
    std::vector<int> writtenColumns(const Pending& pending) const;

    std::string database_, table_;
    std::vector<std::string> columns_;  // the table column of each result column
    std::optional<int> rowidColumn_;    // the result column holding the rowid; -1: none
    std::optional<std::vector<std::string>> keyColumns_;
};

}  // namespace platform::db
