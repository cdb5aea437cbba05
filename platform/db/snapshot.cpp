/*
 * Stores a result as fixed-size cells, one block of cells per row, with the bytes of texts and
 * blobs gathered in one shared buffer. Rows are reached through a list that maps a position to its
 * block, so erasing a row touches only that list. Loading turns each column value into a cell
 * through cellOf, and field does the reverse, giving a view into the buffer.
 */
#include "platform/db/snapshot.h"

#include <sqlite3.h>

namespace platform::db {
namespace {

// SQLite gives a null name where a column has no table behind it, as for an expression.
std::string textOr(const char* text) { return text != nullptr ? text : std::string(); }

ResultColumn describeColumn(sqlite3_stmt* stmt, int i) {
    ResultColumn column;
    column.name = textOr(sqlite3_column_name(stmt, i));
    column.type = columnTypeOf(sqlite3_column_decltype(stmt, i));
    column.database = textOr(sqlite3_column_database_name(stmt, i));
    column.table = textOr(sqlite3_column_table_name(stmt, i));
    column.origin = textOr(sqlite3_column_origin_name(stmt, i));
    return column;
}

}  // namespace

void Snapshot::clear() {
    columns_.clear();
    cells_.clear();
    texts_.clear();
    rows_.clear();
}

bool Snapshot::load(Statement& statement, std::string& error) {
    clear();
    sqlite3_stmt* stmt = statement.get();
    // The first step re-prepares the statement when another connection changed the
    // schema, so the columns are described only after it.
    int status = statement.step();
    const int count = sqlite3_column_count(stmt);
    for (int i = 0; i < count; ++i) columns_.push_back(describeColumn(stmt, i));
    // Returning here also keeps blockCount from dividing by zero columns.
    if (count == 0) {
        error = "the statement returns no records";
        return false;
    }
    for (; status == SQLITE_ROW; status = statement.step()) {
        // Taken before the row's cells are added: with 3 columns and 6 cells held, the new block
        // is 2.
        rows_.push_back(blockCount());
        for (int i = 0; i < count; ++i) cells_.push_back(cellOf(statement.column(i)));
    }
    if (status != SQLITE_DONE) {
        error = sqlite3_errmsg(sqlite3_db_handle(stmt));
        return false;
    }
    return true;
}

FieldView Snapshot::field(int row, int column) const {
    // With 3 columns and rows_ holding 0 and 2, field(1, 1) reads cell 2 * 3 + 1 = 7.
    const Cell& cell = cells_[rows_[row] * columns_.size() + column];
    FieldView value;
    value.storageClass = cell.storageClass;
    if (cell.storageClass == SQLITE_INTEGER) {
        value.integer = cell.integer;
    } else if (cell.storageClass == SQLITE_FLOAT) {
        value.real = cell.real;
    } else if (cell.storageClass != SQLITE_NULL) {
        value.bytes = std::string_view(texts_).substr(cell.offset, cell.size);
    }
    return value;
}

std::vector<FieldView> Snapshot::record(int row) const {
    std::vector<FieldView> values;
    for (int i = 0; i < columnCount(); ++i) values.push_back(field(row, i));
    return values;
}

void Snapshot::appendRow(const std::vector<FieldValue>& values) {
    rows_.push_back(blockCount());
    // values must hold at least one entry per column, in column order.
    for (std::size_t i = 0; i < columns_.size(); ++i) cells_.push_back(cellOf(values[i].view()));
}

void Snapshot::replaceRow(int row, const std::vector<FieldValue>& values) {
    // The old texts stay in the buffer unused: a record set lives for one listing.
    for (std::size_t i = 0; i < columns_.size(); ++i)
        cells_[rows_[row] * columns_.size() + i] = cellOf(values[i].view());
}

// The block itself stays in cells_, so the other rows keep valid block numbers.
void Snapshot::eraseRow(int row) { rows_.erase(rows_.begin() + row); }

Snapshot::Cell Snapshot::cellOf(FieldView value) {
    Cell cell{};
    cell.storageClass = value.storageClass;
    if (value.storageClass == SQLITE_INTEGER) {
        cell.integer = value.integer;
    } else if (value.storageClass == SQLITE_FLOAT) {
        cell.real = value.real;
    } else if (value.storageClass != SQLITE_NULL) {
        // The length before the append is where the bytes will start. An offset stays right when
        // the buffer moves as it grows; a pointer would not.
        cell.offset = texts_.size();
        cell.size = static_cast<std::uint32_t>(value.bytes.size());
        texts_.append(value.bytes);
    }
    return cell;
}

std::uint32_t Snapshot::blockCount() const {
    return static_cast<std::uint32_t>(cells_.size() / columns_.size());
}

}  // namespace platform::db
