// Another program holding the file locked: each open or change waits a bounded time,
// then fails as it would for any other cause; no record is ever half written.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "register/处理程序.h"
#include "tests/register/register_fixture.h"

namespace kestrune_test {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The connection's busy timeout, and a bound far below "hangs".
constexpr double kWait = 2.0, kSlack = 0.1, kBound = 10.0;

template <typename F>
double timed(F&& run) {
    const auto begin = Clock::now();
    run();
    return Seconds(Clock::now() - begin).count();
}

class LockedTest : public RegisterTest {
protected:
    // Runs before any lock is taken; accounts is what the table is compared with at the end of a
    // test.
    void SetUp() override {
        createDatabase("");
        insertAccounts(3);
        accounts = table();
    }
    std::vector<Row> accounts;
};

TEST_F(LockedTest, LockedAtStartTheConnectionStaysClosed) {
    SecondConnection peer(file());
    // An exclusive lock keeps readers out as well, so even reading the file at the start has to
    // wait.
    peer.exec("BEGIN EXCLUSIVE");
    const double took = timed([&] { start(); });
    // At least 1.9 seconds shows that the start did wait for the lock, and less than 10 that it
    // did not hang.
    EXPECT_GE(took, kWait - kSlack);
    EXPECT_LT(took, kBound);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], "database is not open");
    // Only the heading row is there.
    EXPECT_EQ(grid.行数(), 1);

    peer.exec("ROLLBACK");
    按钮读取全部_被单击(*w);  // the file is not opened again
    EXPECT_EQ(errors.texts.size(), 2u);
    EXPECT_EQ(table(), accounts);
}

TEST_F(LockedTest, ListingWaitsThenKeepsTheRowsItHad) {
    start();
    SecondConnection peer(file());
    peer.exec("BEGIN EXCLUSIVE");
    // A value not yet committed, which must not reach the list.
    peer.exec("UPDATE Vornhal SET 用户名 = 'half' WHERE 编号 = 1");
    const double took = timed([&] { 按钮读取全部_被单击(*w); });
    EXPECT_GE(took, kWait - kSlack);
    EXPECT_LT(took, kBound);
    EXPECT_EQ(errors.texts, (std::vector<std::string>{"database is locked"}));
    // The heading and the three accounts are still there: a failed listing does not empty the
    // grid.
    EXPECT_EQ(grid.行数(), 4);
    EXPECT_EQ(grid.GetCellData(1, 1, 1), "a1-f1");
    peer.exec("ROLLBACK");
}

struct Change {
    const char* name;
    void (*handler)(启动窗口&);
};

// What the other program holds while the change runs, and what it stored at its end.
struct Lock {
    const char* name;
    const char* sql;
    const char* account1;  // its user name afterwards
};

// GoogleTest finds these overloads by argument type and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Change& change, std::ostream* out) { *out << change.name; }
void PrintTo(const Lock& lock, std::ostream* out) { *out << lock.name; }

class LockedChangeTest : public LockedTest,
                         public ::testing::WithParamInterface<std::tuple<Change, Lock>> {};

TEST_P(LockedChangeTest, WaitsThenStoresNothingAndRereadsTheList) {
    const auto& [change, lock] = GetParam();
    start();
    click(2, 1);
    // The edits are made before the lock is taken, so that only the handler is timed against it.
    for (int f = 1; f <= 11; ++f) type(f, "mine");
    SecondConnection peer(file());
    // The transaction stays open after its last statement, so a SELECT keeps its shared lock until
    // the COMMIT below.
    peer.exec(lock.sql);
    // Both kinds of lock still admit readers, so the list can be re-read while they are held;
    // a2-f1 in place of this mark shows that it was.
    grid.SetCellData(2, 1, 1, "stale");

    const double took = timed([&] { change.handler(*w); });
    EXPECT_GE(took, kWait - kSlack);
    EXPECT_LT(took, kBound);
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(grid.行数(), 4);
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "a2-f1");

    peer.exec("COMMIT");
    auto expected = accounts;
    // The other program's own update must survive: theirs after the writer, the old a1-f1 after
    // the reader.
    expected[0][1] = lock.account1;
    EXPECT_EQ(table(), expected);
}

// Three changes against two locks give six tests, with names such as SaveWhileAnotherWrites.
INSTANTIATE_TEST_SUITE_P(
    Changes, LockedChangeTest,
    ::testing::Combine(
        ::testing::Values(Change{"Save", 按钮保存_被单击}, Change{"Add", 按钮添加_被单击},
                          Change{"Delete", 按钮删除_被单击}),
        // A writer keeps the change from starting; a reader keeps it from committing.
        ::testing::Values(
            Lock{"WhileAnotherWrites",
                 "BEGIN IMMEDIATE; UPDATE Vornhal SET 用户名 = 'theirs' WHERE 编号 = 1", "theirs"},
            Lock{"WhileAnotherReads", "BEGIN; SELECT count(*) FROM Vornhal", "a1-f1"})),
    [](const auto& p) {
        return std::string(std::get<0>(p.param).name) + std::get<1>(p.param).name;
    });

TEST_F(LockedTest, ALockReleasedWithinTheWaitLetsTheSaveThrough) {
    start();
    click(2, 1);
    for (int f = 1; f <= 11; ++f) type(f, "mine");

    // Signals that the lock is held; without it the save could run first and never meet the lock.
    std::promise<void> locked;
    std::thread other([&] {
        SecondConnection peer(file());
        peer.exec("BEGIN EXCLUSIVE");
        locked.set_value();
        // A quarter of the two seconds that the save is ready to wait.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        peer.exec("COMMIT");
    });
    locked.get_future().wait();
    const double took = timed([&] { 按钮保存_被单击(*w); });
    other.join();

    // The bound is 0.4 and not 0.5 because the clock starts a little after the lock was taken.
    // Ending below two seconds shows that the save got through before the timeout.
    EXPECT_GE(took, 0.4);
    EXPECT_LT(took, kWait);
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(table()[1], (Row{"2", "mine", "mine", "mine", "mine", "mine", "mine", "mine", "mine",
                               "mine", "mine", "mine"}));
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "mine");
}

}  // namespace
}  // namespace kestrune_test
