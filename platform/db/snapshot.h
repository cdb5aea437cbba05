#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/db/column_kind.h"
#include "platform/db/field_value.h"
#include "platform/db/sqlite_statement.h"

namespace platform::db {

struct ResultColumn {
    std::string name;
    ColumnType type;
    // Where the column's values come from; empty for an expression.
    std::string database, table, origin;
};

// The records of one result, held whole. Values keep their storage class, so a record
// can be found again in its table by them; all texts share one buffer.
class Snapshot {
public:
    // Drops every record and column, keeping the buffers for the next result.
    void clear();

    // Steps statement to its end, keeping every row. False with error on a failed step.
    bool load(Statement& statement, std::string& error);

    const std::vector<ResultColumn>& columns() const { return columns_; }
    int columnCount() const { return static_cast<int>(columns_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }

    // Valid until the snapshot next changes.
    FieldView field(int row, int column) const;
    std::vector<FieldView> record(int row) const;

    void appendRow(const std::vector<FieldValue>& values);
    void replaceRow(int row, const std::vector<FieldValue>& values);
    void eraseRow(int row);

private:
    struct Cell {
        std::int32_t storageClass;
        std::uint32_t size;
        union {
            std::int64_t integer;
            double real;
            std::uint64_t offset;  // into texts_
        };
    };
    static_assert(sizeof(Cell) == 16);

    Cell cellOf(FieldView value);
    std::uint32_t blockCount() const;

    std::vector<ResultColumn> columns_;
    std::vector<Cell> cells_;          // block b: cells [b * columns, (b + 1) * columns)
    std::string texts_;                // the bytes of every TEXT and BLOB cell
    std::vector<std::uint32_t> rows_;  // position -> block
};

}  // namespace platform::db
