#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class ErrorBox;
}

namespace platform::db {

class DBConnection;

// A record set: a client-side snapshot of one statement's result, with one current
// record, pending changes, and writes that go back to the base table. Once the
// connection has met damage in the file, every update and delete fails.
class RecordSet {
public:
    // A failed Open shows its description in box.
    explicit RecordSet(ErrorBox& box);
    ~RecordSet();
    RecordSet(const RecordSet&) = delete;
    RecordSet& operator=(const RecordSet&) = delete;

    // Every later open goes through connection, whatever its state now. Always true.
    bool BindConnection(DBConnection& connection);

    // Closes, then opens on sql (kind 1: an SQL statement) with params bound to its
    // parameters in order. Fetches the whole result. On failure shows the error box,
    // then yields false and the record set is not open. Unbound: false, no box.
    bool Open(const std::string& sql, int kind, const std::vector<std::string>& params = {});

    bool isOpen() const;

    // The number of records of the open result; -1 when not open.
    int RecordCount() const;

    // A position outside the records leaves none current and yields false; MoveNext then
    // goes to the first record (from before it) or nowhere (from past the last).
    bool MoveTo(int position);
    // From the last record: true, and none is current. Past it, or empty: false.
    bool MoveNext();

    // text always receives a new text: the field's, or the empty text on failure.
    bool ReadField(int position, std::string& text) const;

    // The empty text stores null; any other text is converted to the column's kind. A
    // text equal to what a read of the stored value gives keeps that value exactly.
    // Only a result whose columns all come from one table can be written.
    bool WriteField(int position, const std::string& text);

    // Begins a record after the last one, current; a failed Update drops it again.
    bool AddNew();
    // Stores the pending changes in one transaction and re-reads the stored record. With
    // nothing pending: true when a record is current. On failure the changes are dropped.
    bool Update();

    // scope 1: the current record, deleted at once; afterwards none is current.
    bool Delete(int scope);

private:
    struct State;
    ErrorBox& box_;
    DBConnection* connection_ = nullptr;
    std::unique_ptr<State> state_;
};

}  // namespace platform::db
