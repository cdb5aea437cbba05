/*
 * Writes edits of a query result back to the one table its columns come from. Rows are addressed
 * by rowid: update and remove first turn the values originally read into a rowid, then change that
 * single row, while insert takes the rowid SQLite assigned. Lookup, change and check share one
 * transaction, and a return before commit() abandons the work. Update and insert read the row
 * again before committing, so the caller gets what the table really holds. What is learnt about
 * the table's keys is cached in the object at first use.
 */
#include "platform/db/table_writer.h"

#include <algorithm>

#include "platform/db/ascii_text.h"
#include "platform/db/sqlite_statement.h"

namespace platform::db {

std::optional<TableWriter> TableWriter::of(const std::vector<ResultColumn>& columns) {
    if (columns.empty()) return std::nullopt;
    std::vector<std::string> origins;
    for (const auto& column : columns) {
        // One column without a table or origin column rejects the whole result, as does one from a
        // second table or from a table of the same name in another database.
        if (column.table.empty() || column.origin.empty() || column.table != columns[0].table ||
            column.database != columns[0].database)
            return std::nullopt;
        // Repeats stay in the list, because its index must equal the result column's index;
        // writtenColumns deals with them.
        origins.push_back(column.origin);
    }
    return TableWriter(columns[0].database, columns[0].table, std::move(origins));
}

TableWriter::TableWriter(std::string database, std::string table, std::vector<std::string> columns)
    : database_(std::move(database)), table_(std::move(table)), columns_(std::move(columns)) {}

std::string TableWriter::tableName() const {
    return quotedIdentifier(database_) + "." + quotedIdentifier(table_);
}

// Looks up the alias in the schema, then searches the result columns for it. The answer is the
// result column's index, not the column's position in the table.
int TableWriter::rowidColumn(SqliteHandle& db) {
    if (rowidColumn_) return *rowidColumn_;
    // The rowid alias: the table's one primary key column, declared exactly INTEGER.
    Statement info(db, "SELECT name, type FROM pragma_table_info(?1, ?2) WHERE pk > 0");
    // A failed query is not cached, so the next call asks again.
    if (!info.ok() || !info.bindText(1, table_) || !info.bindText(2, database_)) return -1;
    std::string alias;
    int keys = 0;
    while (info.step() == SQLITE_ROW) {
        // Counts key columns of any type: a key over an INTEGER and a TEXT column gives 2, and
        // neither is then an alias for the rowid.
        ++keys;
        const auto type = info.column(1).bytes;
        // The length test is needed because the comparison looks at 7 bytes only and would also
        // accept a longer type name starting with INTEGER.
        if (type.size() == 7 && sqlite3_strnicmp(type.data(), "INTEGER", 7) == 0)
            alias = std::string(info.column(0).bytes);
    }
    int found = -1;
    if (keys == 1 && !alias.empty())
        for (std::size_t i = 0; i < columns_.size() && found < 0; ++i)
            if (equalsNoCase(columns_[i], alias)) found = static_cast<int>(i);
    rowidColumn_ = found;
    return found;
}

// Takes the rowid straight from the original values when the result includes its alias, and
// otherwise searches for a row equal in every result column. The original must hold one value per
// result column.
std::optional<sqlite3_int64> TableWriter::findRowid(SqliteHandle& db,
                                                    const std::vector<FieldView>& original) {
    const int alias = rowidColumn(db);
    if (alias >= 0) {
        if (original[alias].storageClass != SQLITE_INTEGER) return std::nullopt;
        return original[alias].integer;
    }
    std::string sql = "SELECT rowid FROM " + tableName() + " WHERE ";
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) sql += " AND ";
        // IS lets a null match a null, which = never does. COLLATE BINARY overrides the column's
        // own collation, so under NOCASE 'abc' does not pass for 'ABC'.
        sql += quotedIdentifier(columns_[i]) + " IS ? COLLATE BINARY";
    }
    sql += " LIMIT 1";
    Statement lookup(db, sql);
    if (!lookup.ok()) return std::nullopt;
    for (std::size_t i = 0; i < original.size(); ++i)
        if (!lookup.bind(static_cast<int>(i) + 1, original[i])) return std::nullopt;
    // No match means that the row was changed or deleted since it was read.
    if (lookup.step() != SQLITE_ROW) return std::nullopt;
    return lookup.column(0).integer;
}

std::optional<std::vector<FieldValue>> TableWriter::readRow(SqliteHandle& db,
                                                            sqlite3_int64 rowid) const {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < columns_.size(); ++i)
        sql += (i > 0 ? ", " : "") + quotedIdentifier(columns_[i]);
    sql += " FROM " + tableName() + " WHERE rowid = ?";
    Statement read(db, sql);
    if (!read.ok() || !read.bindInteger(1, rowid) || read.step() != SQLITE_ROW) return std::nullopt;
    std::vector<FieldValue> values;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const FieldView v = read.column(static_cast<int>(i));
        // The bytes are copied into a string because SQLite's column memory does not outlive the
        // statement.
        values.push_back({v.storageClass, v.integer, v.real, std::string(v.bytes)});
    }
    return values;
}

const std::vector<std::string>& TableWriter::keyColumns(SqliteHandle& db) {
    if (keyColumns_) return *keyColumns_;
    Statement info(db, "SELECT name, pk, cid FROM pragma_table_info(?1, ?2) ORDER BY pk");
    std::vector<std::string> keys, first;
    if (info.ok() && info.bindText(1, table_) && info.bindText(2, database_)) {
        while (info.step() == SQLITE_ROW) {
            const std::string name(info.column(0).bytes);
            if (info.column(1).integer > 0) keys.push_back(name);
            if (info.column(2).integer == 0) first.push_back(name);
        }
    }
    keyColumns_ = keys.empty() ? first : keys;
    return *keyColumns_;
}

// Counts the row only if it passes an IS NOT NULL test for each key column, so the count is 1 or
// 0. A missing row gives 0 too.
bool TableWriter::keyed(SqliteHandle& db, sqlite3_int64 rowid) {
    std::string sql = "SELECT count(*) FROM " + tableName() + " WHERE rowid = ?";
    for (const auto& key : keyColumns(db)) sql += " AND " + quotedIdentifier(key) + " IS NOT NULL";
    Statement check(db, sql);
    return check.ok() && check.bindInteger(1, rowid) && check.step() == SQLITE_ROW &&
           check.column(0).integer == 1;
}

std::vector<int> TableWriter::writtenColumns(const Pending& pending) const {
    std::vector<int> written;
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (!pending[i]) continue;
        // The first pending value wins: for columns a, b, a with values pending at 0 and 2, only
        // index 0 is written.
        const bool seen = std::any_of(written.begin(), written.end(),
                                      [&](int w) { return columns_[w] == columns_[i]; });
        if (!seen) written.push_back(static_cast<int>(i));
    }
    return written;
}

std::optional<std::vector<FieldValue>> TableWriter::update(SqliteHandle& db,
                                                           const std::vector<FieldView>& original,
                                                           const Pending& pending) {
    // Begun before the lookup, so that the rowid found and the row changed belong to the same
    // transaction.
    WriteTransaction transaction(db);
    if (!transaction.begun()) return std::nullopt;
    const auto rowid = findRowid(db, original);
    if (!rowid) return std::nullopt;

    // With nothing pending the SET list stays empty, the statement does not prepare and the update
    // yields nullopt.
    const auto written = writtenColumns(pending);
    std::string sql = "UPDATE " + tableName() + " SET ";
    for (std::size_t i = 0; i < written.size(); ++i)
        sql += (i > 0 ? ", " : "") + quotedIdentifier(columns_[written[i]]) + " = ?";
    sql += " WHERE rowid = ?";
    Statement change(db, sql);
    if (!change.ok()) return std::nullopt;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!change.bind(static_cast<int>(i) + 1, pending[written[i]]->view())) return std::nullopt;
    // The rowid follows the values: with two written columns they take parameters 1 and 2, and the
    // rowid takes 3.
    if (!change.bindInteger(static_cast<int>(written.size()) + 1, *rowid)) return std::nullopt;
    // Zero rows: another program deleted the record since it was read.
    if (change.step() != SQLITE_DONE || sqlite3_changes(db.get()) != 1) return std::nullopt;

    // Writing the alias moves the row: if rowid 5 gets a pending 9, the row must be read back at
    // 9, since 5 no longer exists.
    sqlite3_int64 storedRowid = *rowid;
    const int alias = rowidColumn(db);
    if (alias >= 0 && pending[alias] && pending[alias]->storageClass == SQLITE_INTEGER)
        storedRowid = pending[alias]->integer;
    auto stored = readRow(db, storedRowid);
    if (!stored || !transaction.commit()) return std::nullopt;
    return stored;
}

std::optional<std::vector<FieldValue>> TableWriter::insert(SqliteHandle& db,
                                                           const Pending& pending) {
    WriteTransaction transaction(db);
    if (!transaction.begun()) return std::nullopt;

    const auto written = writtenColumns(pending);
    std::string sql = "INSERT INTO " + tableName();
    // SQL has no form with an empty column list, so a record without values needs DEFAULT VALUES.
    if (written.empty()) {
        sql += " DEFAULT VALUES";
    } else {
        std::string names, marks;
        for (std::size_t i = 0; i < written.size(); ++i) {
            names += (i > 0 ? ", " : "") + quotedIdentifier(columns_[written[i]]);
            marks += i > 0 ? ", ?" : "?";
        }
        sql += " (" + names + ") VALUES (" + marks + ")";
    }
    Statement add(db, sql);
    if (!add.ok()) return std::nullopt;
    for (std::size_t i = 0; i < written.size(); ++i)
        if (!add.bind(static_cast<int>(i) + 1, pending[written[i]]->view())) return std::nullopt;
    if (add.step() != SQLITE_DONE) return std::nullopt;

    // Taken right after the insert, before another insert on this connection could replace it.
    const sqlite3_int64 rowid = sqlite3_last_insert_rowid(db.get());
    // SQLite leaves a key null that it does not assign; no lookup could find the record.
    if (!keyed(db, rowid)) return std::nullopt;
    auto stored = readRow(db, rowid);
    if (!stored || !transaction.commit()) return std::nullopt;
    return stored;
}

bool TableWriter::remove(SqliteHandle& db, const std::vector<FieldView>& original) {
    WriteTransaction transaction(db);
    if (!transaction.begun()) return false;
    const auto rowid = findRowid(db, original);
    if (!rowid) return false;
    Statement erase(db, "DELETE FROM " + tableName() + " WHERE rowid = ?");
    // SQLITE_DONE also comes back when no row was deleted, so the change count has to confirm the
    // one row.
    if (!erase.ok() || !erase.bindInteger(1, *rowid) || erase.step() != SQLITE_DONE ||
        sqlite3_changes(db.get()) != 1)
        return false;
    return transaction.commit();
}

}  // namespace platform::db
