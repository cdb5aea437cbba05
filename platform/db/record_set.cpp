/*
 * Holds a query's whole result in memory, moves a current position through it and collects edits
 * per column until they are stored. Open checks the statement, loads the snapshot and asks for a
 * writer that fits its columns. WriteField changes only the pending values; Update sends them
 * through the writer and puts the record it gives back into the snapshot, so no new query is
 * needed. Moving away or beginning another record drops edits not yet stored. The connection's
 * handle is fetched again for each open and write, so a connection closed in between is noticed.
 */
#include "platform/db/record_set.h"

#include <optional>

#include "platform/core/error_box.h"
#include "platform/db/db_connection.h"
#include "platform/db/snapshot.h"
#include "platform/db/sqlite_statement.h"
#include "platform/db/table_writer.h"
#include "platform/db/value_text.h"

namespace platform::db {
namespace {

constexpr int kSqlCommand = 1;

// Compiles the tail to judge it. Blanks and comments give no statement and no error, while a
// second statement compiles and broken text sets an error code. So "SELECT 1; -- x" passes and
// "SELECT 1; SELECT 2" does not.
bool onlyWhitespaceOrComments(SqliteHandle& db, std::string_view tail) {
    Statement rest(db, tail);
    return !rest.ok() && sqlite3_errcode(db.get()) == SQLITE_OK;
}

}  // namespace

// Once open, pending has one slot per column: an empty slot means unchanged, a slot holding a null
// value means the field is to become null. While adding, current equals the snapshot's row count,
// one past the last stored row, so it must not be used to index the snapshot.
struct RecordSet::State {
    Snapshot snapshot;
    std::optional<TableWriter> writer;  // none: the result cannot be written
    int current = -1;                   // position of the current record; -1: none
    int next = 0;                       // the position MoveNext goes to
    bool adding = false;                // current is the begun record, not yet stored
    // Where to return when the begun record is dropped.
    int currentBeforeAdd = -1, nextBeforeAdd = 0;
    TableWriter::Pending pending;

    void clear() {
        snapshot.clear();
        writer.reset();
        current = -1;
        next = 0;
        adding = false;
        pending.clear();
    }
    bool hasPending() const {
        for (const auto& value : pending)
            if (value) return true;
        return false;
    }
    void position(int row) {
        current = row;
        next = row + 1;
    }
    void dropPending() {
        // Empties the slots but keeps their number, which ReadField and WriteField rely on when
        // they index by column.
        pending.assign(pending.size(), std::nullopt);
        if (adding) {
            adding = false;
            current = currentBeforeAdd;
            next = nextBeforeAdd;
        }
    }
    int count() const { return snapshot.rowCount() + (adding ? 1 : 0); }
    FieldView stored(int column) const {
        // A begun record has no row in the snapshot, so its unwritten fields read as null.
        return adding ? FieldView{} : snapshot.field(current, column);
    }
};

RecordSet::RecordSet(ErrorBox& box) : box_(box) {}

// Defined here, where State is complete, because the unique_ptr must be able to delete it.
RecordSet::~RecordSet() = default;

bool RecordSet::BindConnection(DBConnection& connection) {
    // Only the address is kept, so the connection must outlive its use by this record set.
    connection_ = &connection;
    return true;
}

bool RecordSet::isOpen() const { return state_ != nullptr; }

bool RecordSet::Open(const std::string& sql, int kind, const std::vector<std::string>& params) {
    if (connection_ == nullptr) return false;
    // The list reopens on the whole table after every change: reuse the buffers.
    auto state = state_ ? std::move(state_) : std::make_unique<State>();
    // state_ is null from here until the end of a successful open, so a failure on the way leaves
    // the record set closed.
    state->clear();

    std::string error;
    SqliteHandle* handle = connection_->handle();
    if (kind != kSqlCommand) {
        error = "unsupported command kind";
    } else if (handle == nullptr) {
        error = "database is not open";
    } else {
        sqlite3* db = handle->get();
        Statement statement(*handle, sql);
        const int expected = statement.ok() ? sqlite3_bind_parameter_count(statement.get()) : 0;
        if (!statement.ok()) {
            // The message is taken before anything else is compiled on this connection, which
            // would replace it.
            error = sqlite3_errmsg(db);
        } else if (!onlyWhitespaceOrComments(*handle, statement.tail())) {
            error = "text found after the end of the statement";
        } else if (sqlite3_column_count(statement.get()) == 0 ||
                   !sqlite3_stmt_readonly(statement.get())) {
            // The read-only test also refuses a statement that returns rows while it writes, such
            // as an INSERT with RETURNING.
            error = "the statement returns no records";
        } else if (expected != static_cast<int>(params.size())) {
            error = "the statement takes " + std::to_string(expected) + " parameters, " +
                    std::to_string(params.size()) + " given";
        } else {
            // SQLite counts parameters from 1, so params[0] goes to index 1. The first failed bind
            // ends the loop.
            for (std::size_t i = 0; i < params.size() && error.empty(); ++i)
                if (!statement.bindText(static_cast<int>(i) + 1, params[i]))
                    error = sqlite3_errmsg(db);
            if (error.empty()) state->snapshot.load(statement, error);
        }
    }
    if (!error.empty()) {
        // The box lets other handlers run meanwhile; nothing of this record set is
        // touched after it, so what they leave here stands.
        box_.show(error);
        return false;
    }
    state->writer = TableWriter::of(state->snapshot.columns());
    state->pending.resize(state->snapshot.columnCount());
    // An empty result gets position(-1), which means no current record and next at 0.
    state->position(state->snapshot.rowCount() > 0 ? 0 : -1);
    state_ = std::move(state);
    return true;
}

int RecordSet::RecordCount() const { return state_ ? state_->count() : -1; }

bool RecordSet::MoveTo(int position) {
    if (!state_) return false;
    state_->dropPending();
    // Counted after the drop and from the snapshot alone, so a begun record is never a target.
    const int count = state_->snapshot.rowCount();
    if (position >= 0 && position < count) {
        state_->position(position);
        return true;
    }
    state_->current = -1;
    // With 5 records, MoveTo(-3) leaves next at 0 and MoveTo(9) leaves it at 5.
    state_->next = position < 0 ? 0 : count;
    return false;
}

bool RecordSet::MoveNext() {
    if (!state_) return false;
    state_->dropPending();
    const int count = state_->snapshot.rowCount();
    // After a delete, next already names the record that slid into the gap.
    if (state_->next < count) {
        state_->position(state_->next);
        return true;
    }
    // From the last record the move goes past it; from past it there is nowhere to go.
    const bool moved = state_->current >= 0;
    state_->current = -1;
    state_->next = count;
    return moved;
}

bool RecordSet::ReadField(int position, std::string& text) const {
    text.clear();
    if (!state_ || state_->current < 0 || position < 0 ||
        position >= state_->snapshot.columnCount())
        return false;
    // A pending value hides the stored one, so a field reads as edited before Update runs.
    const auto& pending = state_->pending[position];
    const ColumnType type = state_->snapshot.columns()[position].type;
    formatField(type, pending ? pending->view() : state_->stored(position), text);
    return true;
}

bool RecordSet::WriteField(int position, const std::string& text) {
    if (!state_ || !state_->writer || state_->current < 0 || position < 0 ||
        position >= state_->snapshot.columnCount())
        return false;
    auto& pending = state_->pending[position];
    if (text.empty()) {
        pending = FieldValue::null();
        return true;
    }
    const ColumnType type = state_->snapshot.columns()[position].type;
    if (!state_->adding) {
        // Read formats lose detail; the text a read gave must not change what it showed.
        std::string shown;
        formatField(type, state_->stored(position), shown);
        if (shown == text) {
            // Typing the stored text back also cancels an earlier edit of this field.
            pending.reset();
            return true;
        }
    }
    auto value = parseField(type, text);
    // Text that cannot be converted leaves an earlier pending value in place.
    if (!value) return false;
    pending = std::move(*value);
    return true;
}

bool RecordSet::AddNew() {
    if (!state_ || !state_->writer) return false;
    // Ends an earlier begun record first, so the positions saved next refer to the stored rows.
    state_->dropPending();
    state_->currentBeforeAdd = state_->current;
    state_->nextBeforeAdd = state_->next;
    state_->adding = true;
    // With 3 records, current becomes 3 and next 4.
    state_->position(state_->snapshot.rowCount());
    return true;
}

bool RecordSet::Update() {
    if (!state_ || state_->current < 0) return false;
    State& s = *state_;
    // A begun record goes on to the insert even when no field was written.
    if (!s.adding && !s.hasPending()) return true;
    SqliteHandle* db = connection_->handle();
    std::optional<std::vector<FieldValue>> stored;
    if (db != nullptr && s.writer) {
        stored = s.adding ? s.writer->insert(*db, s.pending)
                          : s.writer->update(*db, s.snapshot.record(s.current), s.pending);
    }
    if (!stored) {
        // For a failed insert this also returns to the position held before AddNew.
        s.dropPending();
        return false;
    }
    if (s.adding) {
        // The new row lands exactly at current, which was the row count, so the position needs no
        // change.
        s.snapshot.appendRow(*stored);
        s.adding = false;
    } else {
        s.snapshot.replaceRow(s.current, *stored);
    }
    s.pending.assign(s.pending.size(), std::nullopt);
    return true;
}

bool RecordSet::Delete(int scope) {
    if (!state_ || scope != 1 || state_->current < 0 || state_->adding || !state_->writer)
        return false;
    State& s = *state_;
    SqliteHandle* db = connection_->handle();
    s.dropPending();
    if (db == nullptr || !s.writer->remove(*db, s.snapshot.record(s.current))) return false;
    s.snapshot.eraseRow(s.current);
    // Deleting position 1 of A, B, C moves C to 1; next becomes 1, so MoveNext reaches C without
    // skipping it.
    s.next = s.current;
    s.current = -1;
    return true;
}

}  // namespace platform::db
