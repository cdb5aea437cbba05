// Two copies of the program on one file, each with its own connection: each shows its
// own listing until it re-reads, the last save of an account wins, and nothing stale
// is re-created or deleted twice.
#include <gtest/gtest.h>

#include <string>

#include "fault_files.h"
#include "register/处理程序.h"
#include "register/字段框.h"
#include "tests/register/register_fixture.h"

namespace kestrune_test {
namespace {

void typeAll(PlainWindow& copy, const std::string& text) {
    for (int f = 1; f <= 11; ++f) 字段框(*copy.w, f).setText(text);
}

using TwoCopiesTest = RegisterTest;

TEST_F(TwoCopiesTest, EachKeepsItsListingAndTheLastSaveWins) {
    createDatabase("");
    insertAccounts(3);
    PlainWindow b;  // the second copy: its own grid, boxes, error box and database objects
    start();
    启动窗口_已创建(*b.w);

    click(2, 1);
    for (int f = 1; f <= 11; ++f) type(f, "A");
    按钮保存_被单击(*w);
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "A");
    EXPECT_EQ(b.grid.GetCellData(2, 1, 1), "a2-f1");  // b has not re-read
    b.click(2, 1);
    EXPECT_EQ(字段框(*b.w, 6).text(), "a2-f6");  // from b's own listing

    typeAll(b, "B");
    按钮保存_被单击(*b.w);
    EXPECT_EQ(table()[1][1], "B");
    EXPECT_EQ(table()[1][11], "B");
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "A");
    按钮读取全部_被单击(*w);
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "B");

    // a deletes account 3; b, still listing it, saves it: it is not re-created.
    click(3, 1);
    按钮删除_被单击(*w);
    b.click(3, 1);
    typeAll(b, "again");
    按钮保存_被单击(*b.w);
    EXPECT_EQ(table().size(), 2u);
    EXPECT_EQ(b.grid.行数(), 3);

    // b adds while a lists; then both delete account 1, b first: a's delete takes nothing
    // else with it.
    按钮添加_被单击(*b.w);
    EXPECT_EQ(grid.行数(), 3);
    EXPECT_EQ(b.grid.行数(), 4);
    b.click(1, 1);
    按钮删除_被单击(*b.w);
    click(1, 1);
    按钮删除_被单击(*w);
    const auto rows = table();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "2");
    EXPECT_EQ(rows[1][0], "4");
    EXPECT_EQ(gridRows().size(), 2u);
    EXPECT_EQ(grid.GetCellData(1, 1, 1), "B");

    EXPECT_TRUE(errors.texts.empty());
    EXPECT_TRUE(b.errors.texts.empty());
    EXPECT_EQ(integrity(file()), "ok");
}

}  // namespace
}  // namespace kestrune_test
