/*
 * Runs the add and delete handlers against a real database file and a grid without a display, then
 * compares the stored rows, the grid and the edit boxes. A test sets up the file before start(),
 * since the start is what lists the table. Grid row 0 holds the headers, so n accounts make n + 1
 * rows, and a cursor row of -1 means no cursor.
 */
#include "register/处理程序.h"
#include "register_fixture.h"

namespace kestrune_test {
namespace {

using AddTest = RegisterTest;
using DeleteTest = RegisterTest;

TEST_F(AddTest, AddToAnEmptyTableListsOneNewAccount) {
    createDatabase("");
    start();
    type(1, "kept");
    按钮添加_被单击(*w);
    ASSERT_EQ(table().size(), 1u);
    EXPECT_EQ(table()[0][1], std::nullopt);
    EXPECT_EQ(grid.行数(), 2);
    EXPECT_EQ(grid.GetCellData(1, 0, 1), *table()[0][0]);
    EXPECT_EQ(grid.GetCellData(1, 1, 1), "");
    EXPECT_EQ(grid.取光标行号(), -1);
    EXPECT_EQ(box(1), "kept");
}

TEST_F(AddTest, EveryAddIsANewAccountWithItsOwnNumber) {
    createDatabase("");
    insertAccounts(2);
    start();
    click(2, 3);
    按钮添加_被单击(*w);
    按钮添加_被单击(*w);
    const auto stored = table();
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_NE(stored[2][0], stored[3][0]);
    EXPECT_EQ(stored[2][1], std::nullopt);
    EXPECT_EQ(stored[3][1], std::nullopt);
    EXPECT_EQ(grid.行数(), 5);
    // The cursor on row 2, column 3 outlives both reloads because the longer list still has that
    // row.
    EXPECT_EQ(grid.取光标行号(), 2);
    EXPECT_EQ(grid.取光标列号(), 3);
}

TEST_F(AddTest, AddAfterClearBringsEveryRowBack) {
    createDatabase("");
    insertAccounts(2);
    start();
    click(1, 1);
    按钮清除_被单击(*w);
    按钮添加_被单击(*w);
    EXPECT_EQ(grid.行数(), 4);
    EXPECT_EQ(grid.取光标行号(), -1);
}

TEST_F(AddTest, AddWithTheFileMissingStoresNothing) {
    start();
    按钮添加_被单击(*w);
    // One box comes from the start and one from the add.
    EXPECT_EQ(errors.texts.size(), 2u);
    EXPECT_EQ(grid.行数(), 1);
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(DeleteTest, WithoutACursorOnADataRowNothingHappens) {
    createDatabase("");
    insertAccounts(2);
    start();
    按钮删除_被单击(*w);  // right after start
    click(1, 1);
    按钮清除_被单击(*w);
    // This row tells a skipped delete from one that lists again: a reload would bring the grid to
    // 4 rows.
    SecondConnection(file()).exec("INSERT INTO Vornhal (用户名) VALUES ('unseen')");
    按钮删除_被单击(*w);  // after clearing
    EXPECT_EQ(table().size(), 3u);
    EXPECT_EQ(grid.行数(), 1);  // not read again
}

TEST_F(DeleteTest, DeletingTheLastRowDropsTheCursorAndKeepsTheBoxes) {
    createDatabase("");
    insertAccounts(3);
    start();
    click(3, 2);
    按钮删除_被单击(*w);
    EXPECT_EQ(table().size(), 2u);
    EXPECT_EQ(grid.行数(), 3);
    // The cursor stood on row 3, and only rows 0 to 2 are left.
    EXPECT_EQ(grid.取光标行号(), -1);
    EXPECT_EQ(box(1), "a3-f1");

    按钮删除_被单击(*w);
    EXPECT_EQ(table().size(), 2u);
}

TEST_F(DeleteTest, DeletingTheOnlyRowLeavesTheHeaderRow) {
    createDatabase("");
    insertAccounts(1);
    start();
    click(1, 1);
    按钮删除_被单击(*w);
    EXPECT_TRUE(table().empty());
    EXPECT_EQ(grid.行数(), 1);
    EXPECT_EQ(grid.取光标行号(), -1);
}

TEST_F(DeleteTest, SecondDeleteTakesWhatTheCursorRowNowShows) {
    createDatabase("");
    insertAccounts(4);
    start();
    click(2, 1);
    按钮删除_被单击(*w);
    EXPECT_EQ(grid.取光标行号(), 2);
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "a3-f1");
    // Accounts 1, 3 and 4 are left, so row 2 is now account 3 and this delete leaves 1 and 4.
    按钮删除_被单击(*w);

    const auto stored = table();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0][0], "1");
    EXPECT_EQ(stored[1][0], "4");
    EXPECT_EQ(box(0), "2");  // the boxes still show the first deleted account

    按钮保存_被单击(*w);  // its number is gone: nothing is written
    EXPECT_EQ(table(), stored);
}

TEST_F(DeleteTest, DeletesTheListedRecordEvenAfterAnotherProgramChangedTheTable) {
    createDatabase("");
    insertAccounts(3);
    start();
    click(2, 1);
    // The listing still has account 2 on row 2, while the second row of the table is now account
    // 3. Picking by position in the table would delete 3 and leave 2.
    SecondConnection(file()).exec("DELETE FROM Vornhal WHERE 编号 = 1");
    按钮删除_被单击(*w);
    const auto stored = table();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0][0], "3");
}

}  // namespace
}  // namespace kestrune_test
