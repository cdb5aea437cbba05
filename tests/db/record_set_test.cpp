/*
 * Checks opening, moving and reading in a record set over the three accounts of a fresh file. The
 * helpers check both the result of ReadField and the text it leaves, and box tells which failures
 * were reported. Where a statement, a move or a parameter might have changed the table, a second
 * connection confirms that the rows are intact.
 */
#include "platform/db/record_set.h"

#include <gtest/gtest.h>

#include "db_test_support.h"
#include "platform/db/db_connection.h"

namespace {

using kestrune_test::SecondConnection;
using platform::db::DBConnection;
using platform::db::RecordSet;

class RecordSetTest : public dbtest::ThreeAccountsTest {
protected:
    // expected is the result that ReadField must return. The text starts as stale, so a failed
    // read that does not empty it is noticed.
    std::string read(int position, bool expected = true) {
        std::string text = "stale";
        EXPECT_EQ(records.ReadField(position, text), expected) << "field " << position;
        return text;
    }
    // Without a current record a read fails and empties the text. A null field also gives empty
    // text, but there the read succeeds.
    void expectNoRecordCurrent() {
        EXPECT_EQ(read(0, false), "");
        EXPECT_EQ(read(1, false), "");
    }
};

TEST_F(RecordSetTest, UnboundRecordSetOpensNothingAndShowsNoBox) {
    RecordSet unbound(box);
    // With no connection bound the failure is silent, while a set bound to a closed connection
    // shows a box. A count of -1 means not open, as against 0 for an empty result.
    EXPECT_FALSE(unbound.Open("select * from Vornhal", 1));
    EXPECT_TRUE(box.texts.empty());
    EXPECT_EQ(unbound.RecordCount(), -1);
}

TEST_F(RecordSetTest, FailedOpenShowsOneBoxAndLeavesItNotOpen) {
    DBConnection closed;
    RecordSet onClosed(box);
    onClosed.BindConnection(closed);
    const struct {
        RecordSet* target;
        std::string sql;
        int kind;
        std::vector<std::string> params;
        std::string message;
    } cases[] = {
        {&onClosed, "select * from Vornhal", 1, {}, "database is not open"},
        {&records, "select * from Nope", 1, {}, "no such table: Nope"},
        {&records, "select nosuch from Vornhal", 1, {}, "no such column: nosuch"},
        {&records, "selec * from Vornhal", 1, {}, "near \"selec\": syntax error"},
        {&records, "select * from Vornhal", 2, {}, "unsupported command kind"},
        {&records,
         "select * from Vornhal where 编号 = ?",
         1,
         {},
         "the statement takes 1 parameters, 0 given"},
        {&records, "delete from Vornhal", 1, {}, "the statement returns no records"},
        {&records,
         "select 1; drop table Vornhal",
         1,
         {},
         "text found after the end of the statement"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        ASSERT_TRUE(records.Open("select * from Vornhal", 1));  // a result that the failure drops
        // Cleared after the good Open, so that the comparison below sees the texts of the failing
        // call alone.
        box.texts.clear();
        EXPECT_FALSE(c.target->Open(c.sql, c.kind, c.params));
        EXPECT_EQ(box.texts, std::vector<std::string>{c.message});
        EXPECT_FALSE(c.target->isOpen());
        EXPECT_EQ(c.target->RecordCount(), -1);
        std::string text = "stale";
        EXPECT_FALSE(c.target->ReadField(0, text));
        EXPECT_EQ(text, "");
        EXPECT_FALSE(c.target->MoveNext());
        EXPECT_FALSE(c.target->MoveTo(0));
        EXPECT_FALSE(c.target->WriteField(1, "x"));
        EXPECT_FALSE(c.target->AddNew());
        EXPECT_FALSE(c.target->Update());
        EXPECT_FALSE(c.target->Delete(1));
    }
    // Two of the cases carry a delete and a drop; three remaining rows show that neither ran.
    SecondConnection raw(path);
    EXPECT_EQ(raw.scalar("select count(*) from Vornhal"), "3");
}

TEST_F(RecordSetTest, ListsEveryRecordInOrderWithFirstCurrent) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    ASSERT_EQ(records.RecordCount(), 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(read(0), std::to_string(i));
        EXPECT_EQ(read(1), "user" + std::to_string(i));
        EXPECT_EQ(read(11), "pay" + std::to_string(i));
        // The fields run from 0 to 11, so -1 and 12 are the nearest positions outside. Reading
        // them fails but does not move the record set.
        EXPECT_EQ(read(-1, false), "");
        EXPECT_EQ(read(12, false), "");
        // This is true on the third pass too, when it steps from the last record to past the end.
        // Only the call after that fails.
        EXPECT_TRUE(records.MoveNext());
    }
    expectNoRecordCurrent();  // past the last one
    EXPECT_FALSE(records.MoveNext());
    EXPECT_EQ(records.RecordCount(), 3);
}

TEST_F(RecordSetTest, EmptyResultHasNoCurrentRecord) {
    // A query that matches nothing is still a successful Open.
    ASSERT_TRUE(records.Open("select * from Vornhal where 编号 > 100", 1));
    EXPECT_EQ(records.RecordCount(), 0);
    expectNoRecordCurrent();
    EXPECT_FALSE(records.MoveNext());
    EXPECT_FALSE(records.MoveTo(0));
}

TEST_F(RecordSetTest, NullAndEmptyTextBothReadAsEmptyText) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    EXPECT_EQ(read(4), "");  // null
    EXPECT_EQ(read(5), "");  // ''
}

TEST_F(RecordSetTest, MovesOutsideTheRecordsLeaveNoneCurrent) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    ASSERT_TRUE(records.MoveTo(2));
    EXPECT_EQ(read(0), "3");
    for (int outside : {-1, 3}) {
        // Positions start at 0, so 3 is one past the last of three records. The failed move also
        // gives up the record that was current, which leaves Delete nothing to remove.
        EXPECT_FALSE(records.MoveTo(outside));
        expectNoRecordCurrent();
        EXPECT_FALSE(records.Delete(1));
    }
    EXPECT_TRUE(records.MoveTo(1));
    EXPECT_EQ(read(0), "2");
    EXPECT_FALSE(records.MoveTo(-1));
    EXPECT_TRUE(records.MoveNext());  // from before the first record to the first
    EXPECT_EQ(read(0), "1");
    SecondConnection raw(path);
    EXPECT_EQ(raw.scalar("select count(*) from Vornhal"), "3");
}

TEST_F(RecordSetTest, SnapshotLeavesOutOtherProgramsChanges) {
    ASSERT_TRUE(records.Open("select * from Vornhal", 1));
    SecondConnection other(path);
    // Both changes come after the Open. A result that followed the table would now count 4 records
    // and show x as the first name.
    other.exec(
        "INSERT INTO Vornhal (用户名) VALUES ('late'); UPDATE Vornhal SET 用户名 = 'x' WHERE 编号 "
        "= 1");
    EXPECT_EQ(records.RecordCount(), 3);
    EXPECT_EQ(read(1), "user1");
}

TEST_F(RecordSetTest, LookupParameterIsAValueNeverSql) {
    const std::string lookup = "select * from Vornhal where 编号 = ?";
    ASSERT_TRUE(records.Open(lookup, 1, {"1"}));
    EXPECT_EQ(records.RecordCount(), 1);
    EXPECT_EQ(read(1), "user1");
    // Joined into the SQL, the first text would match all three accounts. As a parameter the whole
    // text is compared with 编号 and equals none of the numbers, so the Open succeeds with no
    // records and no box.
    for (const std::string hostile :
         {"1 or 1=1", "1; drop table Vornhal", "1' or '1'='1", "1); delete from Vornhal; --"}) {
        ASSERT_TRUE(records.Open(lookup, 1, {hostile})) << hostile;
        EXPECT_EQ(records.RecordCount(), 0) << hostile;
    }
    EXPECT_TRUE(box.texts.empty());
    SecondConnection raw(path);
    EXPECT_EQ(raw.column("select 用户名 from Vornhal order by 编号"),
              (std::vector<std::string>{"user1", "user2", "user3"}));
}

}  // namespace
