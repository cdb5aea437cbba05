/*
 * Checks edits, adds and deletes made through a record set, and what of them reaches the file.
 * Changes begun with WriteField or AddNew stay pending until Update stores them, while Delete acts
 * at once; a move, a new Open or a refused Update drops what is pending. The stored rows are read
 * through separate connections, so they can differ from what the record set shows.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "db_test_support.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

namespace {

using kestrune_test::SecondConnection;
using platform::db::DBConnection;
using platform::db::RecordSet;
using Rows = std::vector<std::string>;

class RecordWritesTest : public dbtest::ThreeAccountsTest {
protected:
    // Runs after each test, so refused and timed-out writes must report through their return value
    // alone, without a box.
    void TearDown() override { EXPECT_TRUE(box.texts.empty()); }
    std::string read(int position) {
        std::string text;
        EXPECT_TRUE(records.ReadField(position, text)) << "field " << position;
        return text;
    }
    // A new connection on each call sees only what has been committed. Without ifnull a null name
    // would turn the whole joined text into null and lose the number as well.
    Rows names() {
        SecondConnection raw(path);
        return raw.column(
            "select 编号 || ':' || ifnull(用户名, 'NULL') from Vornhal order by 编号");
    }
};

TEST_F(RecordWritesTest, EditIsPendingUntilUpdateStoresIt) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    ASSERT_TRUE(records.MoveTo(1));
    ASSERT_TRUE(records.WriteField(1, "张三"));
    ASSERT_TRUE(records.WriteField(6, ""));
    EXPECT_EQ(read(1), "张三");
    EXPECT_EQ(names(), (Rows{"1:user1", "2:user2", "3:user3"}));
    ASSERT_TRUE(records.Update());
    EXPECT_EQ(names(), (Rows{"1:user1", "2:张三", "3:user3"}));
    SecondConnection raw(path);
    // quote tells a null from an empty text, which would come back as two quote marks.
    EXPECT_EQ(raw.scalar("select quote(备注) from Vornhal where 编号 = 2"), "NULL");
    EXPECT_EQ(read(1), "张三");
    EXPECT_EQ(read(7), "13900002");  // the rest of the record as stored
    EXPECT_TRUE(records.Update());   // nothing pending: nothing to store
}

TEST_F(RecordWritesTest, MovesAndOpensDropChangesThatWereNotStored) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    ASSERT_TRUE(records.WriteField(1, "dropped"));
    ASSERT_TRUE(records.MoveNext());
    ASSERT_TRUE(records.MoveTo(0));
    EXPECT_EQ(read(1), "user1");
    // The move already dropped the edit, so this succeeds with nothing to store.
    EXPECT_TRUE(records.Update());
    ASSERT_TRUE(records.AddNew());
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    EXPECT_EQ(records.RecordCount(), 3);
    EXPECT_EQ(names(), (Rows{"1:user1", "2:user2", "3:user3"}));
}

TEST_F(RecordWritesTest, AddedRecordGetsItsNumberFromTheDatabase) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    // Runs past the last record, so that AddNew is tried with no record current.
    while (records.MoveNext()) {
    }
    ASSERT_TRUE(records.AddNew());
    // The pending record counts before it is stored.
    EXPECT_EQ(records.RecordCount(), 4);
    EXPECT_EQ(read(1), "");
    // Empty text is stored as null, so the new row has a number and no name. The number can be
    // read once Update has stored the row.
    ASSERT_TRUE(records.WriteField(1, ""));
    ASSERT_TRUE(records.Update());
    EXPECT_EQ(names(), (Rows{"1:user1", "2:user2", "3:user3", "4:NULL"}));
    EXPECT_EQ(records.RecordCount(), 4);
    EXPECT_EQ(read(0), "4");  // still current, as stored
    EXPECT_EQ(read(1), "");
    ASSERT_TRUE(records.MoveTo(3));
    EXPECT_EQ(read(0), "4");
}

TEST_F(RecordWritesTest, AddWithNothingWrittenTakesTheTablesDefaults) {
    {
        // The block closes this connection before the record set starts work on the file.
        SecondConnection raw(path);
        raw.exec(
            "CREATE TABLE d (id INTEGER PRIMARY KEY, name TEXT DEFAULT 'anon', n INTEGER DEFAULT "
            "7)");
    }
    ASSERT_TRUE(records.Open("select * from d", 1));
    ASSERT_TRUE(records.AddNew());
    ASSERT_TRUE(records.Update());
    // No field was written, so these values show that Update reads the new row back from the
    // table.
    EXPECT_EQ(read(0), "1");
    EXPECT_EQ(read(1), "anon");
    EXPECT_EQ(read(2), "7");
}

TEST_F(RecordWritesTest, RefusedUpdateCancelsTheChanges) {
    {
        SecondConnection raw(path);
        raw.exec(
            "CREATE TABLE c (id INTEGER PRIMARY KEY, name TEXT NOT NULL CHECK (length(name) < 6));"
            "INSERT INTO c VALUES (1, 'one'), (2, 'two')");
    }
    ASSERT_TRUE(records.Open("select * from c", 1));
    ASSERT_TRUE(records.MoveTo(1));
    // Eight characters, where the CHECK allows at most five.
    ASSERT_TRUE(records.WriteField(1, "too long"));
    EXPECT_FALSE(records.Update());
    EXPECT_EQ(read(1), "two");  // still current, with its stored value
    EXPECT_TRUE(records.Update());

    ASSERT_TRUE(records.AddNew());
    ASSERT_TRUE(records.WriteField(1, ""));  // NOT NULL
    EXPECT_FALSE(records.Update());
    // The refused add takes its record away again, and the count falls back from 3 to 2.
    EXPECT_EQ(records.RecordCount(), 2);
    EXPECT_EQ(read(0), "2");  // the record current before the add
    SecondConnection raw(path);
    EXPECT_EQ(raw.column("select name from c order by id"), (Rows{"one", "two"}));
}

TEST_F(RecordWritesTest, LockedTableFailsWithinTheBusyTimeout) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    SecondConnection other(path);
    // BEGIN IMMEDIATE takes the write lock and holds it until the ROLLBACK below. Other
    // connections can still read, but their writes have to wait.
    other.exec("BEGIN IMMEDIATE; UPDATE Vornhal SET 备注 = 'theirs' WHERE 编号 = 3");
    ASSERT_TRUE(records.WriteField(1, "mine"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(records.Update());
    EXPECT_FALSE(records.Delete(1));
    const auto waited = std::chrono::steady_clock::now() - start;
    // Update and Delete are timed together. The upper bound shows that both give up in the end,
    // the lower one that they waited for the lock instead of failing at once.
    EXPECT_LT(waited, std::chrono::seconds(8));
    EXPECT_GE(waited, std::chrono::milliseconds(1900));
    EXPECT_EQ(read(1), "user1");
    other.exec("ROLLBACK");
    EXPECT_EQ(names(), (Rows{"1:user1", "2:user2", "3:user3"}));
}

TEST_F(RecordWritesTest, RecordDeletedByAnotherProgramCannotBeStoredOrDeleted) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    // The temporary connection closes with this statement. The record set still holds account 1
    // from its Open, so only the attempt to store or delete can find the row gone.
    SecondConnection(path).exec("DELETE FROM Vornhal WHERE 编号 = 1");
    ASSERT_TRUE(records.WriteField(1, "ghost"));
    EXPECT_FALSE(records.Update());
    EXPECT_FALSE(records.Delete(1));
    EXPECT_EQ(names(), (Rows{"2:user2", "3:user3"}));
}

TEST_F(RecordWritesTest, DeleteRemovesTheCurrentRecordAtOnce) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    // An argument of 2 is refused and leaves the current record, account 1, in place.
    EXPECT_FALSE(records.Delete(2));
    ASSERT_TRUE(records.MoveTo(1));
    ASSERT_TRUE(records.Delete(1));
    EXPECT_EQ(names(), (Rows{"1:user1", "3:user3"}));
    EXPECT_EQ(records.RecordCount(), 2);
    // The deleted record leaves a gap with no record current, so the read and a second Delete fail
    // until a move.
    std::string text = "stale";
    EXPECT_FALSE(records.ReadField(0, text));
    EXPECT_EQ(text, "");
    EXPECT_FALSE(records.Delete(1));
    ASSERT_TRUE(records.MoveNext());  // to the record that followed
    EXPECT_EQ(read(0), "3");
}

TEST_F(RecordWritesTest, RowsWithoutTheirKeyInTheResultAreFoundByTheirValues) {
    {
        SecondConnection raw(path);
        // Under NOCASE 'abc' equals 'ABC', so a plain comparison of a and b would match both of
        // the first two rows, yet only the second may change. The null in the third row cannot be
        // matched with = at all.
        raw.exec(
            "CREATE TABLE n (a TEXT COLLATE NOCASE, b INTEGER);"
            "INSERT INTO n VALUES ('abc', 1), ('ABC', 1), ('x', NULL)");
    }
    ASSERT_TRUE(records.Open("select a, b from n", 1));
    ASSERT_TRUE(records.MoveTo(1));
    ASSERT_TRUE(records.WriteField(1, "2"));
    ASSERT_TRUE(records.Update());
    ASSERT_TRUE(records.MoveTo(2));
    ASSERT_TRUE(records.Delete(1));
    SecondConnection raw(path);
    EXPECT_EQ(raw.column("select a || ':' || b from n order by rowid"), (Rows{"abc:1", "ABC:2"}));

    // The key is used only in the condition and is not among the fields, yet the edit must reach
    // account 2 alone.
    ASSERT_TRUE(records.Open("select 用户名 from Vornhal where 编号 = ?", 1, {"2"}));
    ASSERT_TRUE(records.WriteField(0, "renamed"));
    ASSERT_TRUE(records.Update());
    EXPECT_EQ(names(), (Rows{"1:user1", "2:renamed", "3:user3"}));
}

TEST_F(RecordWritesTest, ResultsNotFromOneTableCannotBeWritten) {
    {
        SecondConnection raw(path);
        raw.exec(
            "CREATE TABLE other (id INTEGER PRIMARY KEY, v TEXT); INSERT INTO other VALUES (1, "
            "'o')");
    }
    // One computed column or a join makes the whole result read-only: even field 0, a plain 编号,
    // refuses a write.
    for (const std::string sql : {"select 编号, 用户名 || '!' from Vornhal",
                                  "select 编号, v from Vornhal join other on id = 编号"}) {
        SCOPED_TRACE(sql);
        ASSERT_TRUE(records.Open(sql, 1));
        EXPECT_FALSE(records.WriteField(0, "9"));
        EXPECT_FALSE(records.AddNew());
        EXPECT_FALSE(records.Delete(1));
    }
    EXPECT_EQ(names(), (Rows{"1:user1", "2:user2", "3:user3"}));
}

}  // namespace
