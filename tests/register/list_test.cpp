/*
 * Checks what the grid lists after a start, a reload and a clear, by comparing its data rows with
 * the rows a second connection reads from the file. Changes from outside also go through a second
 * connection, so the grid can learn of them only by a reload. Some tests make a reload fail by
 * renaming the table and check what stays in the grid.
 */
#include "register/处理程序.h"
#include "register_fixture.h"

namespace kestrune_test {
namespace {

using ListTest = RegisterTest;
using Cells = std::vector<std::vector<std::string>>;

// Turns a stored account into the texts its grid row should show: fields 0 to 6, with null as an
// empty text. Fields 7 to 11 have no column.
std::vector<std::string> listedCells(const Row& account) {
    std::vector<std::string> cells;
    for (int f = 0; f <= 6; ++f) cells.push_back(account[f].value_or(""));
    return cells;
}

Cells listedCells(const std::vector<Row>& accounts) {
    Cells cells;
    for (const auto& a : accounts) cells.push_back(listedCells(a));
    return cells;
}

TEST_F(ListTest, StartListsEveryAccountUnderTheSevenHeaders) {
    createDatabase("");
    insertAccounts(3);
    start();

    EXPECT_TRUE(errors.texts.empty());
    // The leading spaces belong to the header texts and are compared too.
    const std::vector<std::pair<std::string, int>> columns = {
        {"编号", 50},           {"    用户名", 160},    {"点数", 50},    {"    购买时间1", 120},
        {"    购买时间2", 120}, {"    购买时间3", 120}, {"    备注", 60}};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(grid.GetCellData(0, c, 1), columns[c].first);
        EXPECT_EQ(grid.ColumnWidth(c), columns[c].second);
    }
    EXPECT_EQ(grid.行数(), 4);
    EXPECT_EQ(gridRows(), listedCells(table()));
    EXPECT_EQ(grid.取光标行号(), -1);
}

TEST_F(ListTest, MissingFileShowsOneBoxPerOpenAndCreatesNothing) {
    start();
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_FALSE(errors.texts[0].empty());
    EXPECT_EQ(grid.行数(), 1);
    EXPECT_EQ(grid.GetCellData(0, 1, 1), "    用户名");
    EXPECT_FALSE(std::filesystem::exists(file()));

    // A file put in place later is not looked for again.
    createDatabase("");
    insertAccounts(2);
    按钮读取全部_被单击(*w);
    EXPECT_EQ(errors.texts.size(), 2u);
    EXPECT_EQ(grid.行数(), 1);
}

TEST_F(ListTest, EmptyTableListsTheHeaderRowAlone) {
    createDatabase("");
    start();
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(grid.行数(), 1);
}

TEST_F(ListTest, NullAndEmptyTextBothShowAsEmptyCells) {
    createDatabase("");
    SecondConnection(file()).exec(
        "INSERT INTO Vornhal (用户名, 点数, 备注) VALUES (NULL, '', '0')");
    start();
    ASSERT_EQ(grid.行数(), 2);
    // Field 1 is null and field 2 is an empty text here, and their cells look the same.
    EXPECT_EQ(gridRows()[0], (std::vector<std::string>{"1", "", "", "", "", "", "0"}));
}

struct ReloadCase {
    const char* name;
    int accountsAfter;   // the list starts with 3
    int cursorRowAfter;  // the cursor starts on row 3, column 2
};

class ReloadTest : public RegisterTest, public ::testing::WithParamInterface<ReloadCase> {};

TEST_P(ReloadTest, GridFollowsTheTableAndKeepsTheBoxes) {
    createDatabase("");
    insertAccounts(3);
    start();
    click(3, 2);
    const std::string shown = box(1);

    SecondConnection peer(file());
    peer.exec("DELETE FROM Vornhal");
    for (int n = 1; n <= GetParam().accountsAfter; ++n)
        peer.exec("INSERT INTO Vornhal (用户名) VALUES ('new" + std::to_string(n) + "')");
    按钮读取全部_被单击(*w);

    EXPECT_EQ(grid.行数(), GetParam().accountsAfter + 1);
    EXPECT_EQ(gridRows(), listedCells(table()));
    EXPECT_EQ(grid.取光标行号(), GetParam().cursorRowAfter);
    EXPECT_EQ(box(1), shown);  // no event came
}

// The list starts with grid rows 0 to 3 and the cursor on row 3. Three accounts or more keep that
// row, so the cursor stays; two leave rows 0 to 2, so it drops to -1.
INSTANTIATE_TEST_SUITE_P(Reload, ReloadTest,
                         ::testing::Values(ReloadCase{"More", 5, 3}, ReloadCase{"AsMany", 3, 3},
                                           ReloadCase{"Fewer", 2, -1}, ReloadCase{"None", 0, -1}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ListTest, FailedReloadKeepsTheRowsWithoutRecords) {
    createDatabase("");
    insertAccounts(3);
    start();
    const Cells before = gridRows();
    // Renaming the table makes the next read fail while the file stays in place.
    SecondConnection(file()).exec("ALTER TABLE Vornhal RENAME TO Elsewhere");

    按钮读取全部_被单击(*w);
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], "no such table: Vornhal");
    EXPECT_EQ(gridRows(), before);

    // The rows have no records now: the record's fields come out empty.
    click(2, 1);
    // Grid row 2 is before[1], as before has no header row. Field 6 has a column too, yet its box
    // is filled from the record and so comes out empty.
    for (int f = 0; f <= 5; ++f) EXPECT_EQ(box(f), before[1][f]) << f;
    for (int f = 6; f <= 11; ++f) EXPECT_EQ(box(f), "") << f;
}

TEST_F(ListTest, ReloadNestedInAFailedOnesBoxKeepsWhatItListed) {
    createDatabase("");
    insertAccounts(3);
    start();
    SecondConnection peer(file());
    peer.exec("ALTER TABLE Vornhal RENAME TO Elsewhere");
    // Runs while the outer reload's error box is up. It restores the table and reloads with
    // success, so when the outer call resumes it must leave the newer rows alone.
    errors.during = [&] {
        peer.exec("ALTER TABLE Elsewhere RENAME TO Vornhal");
        peer.exec("INSERT INTO Vornhal (用户名) VALUES ('nested')");
        按钮读取全部_被单击(*w);
    };

    按钮读取全部_被单击(*w);
    EXPECT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(gridRows(), listedCells(table()));
}

TEST_F(ListTest, ClearEmptiesTheGridOnlyAndReloadBringsEveryRowBack) {
    createDatabase("");
    insertAccounts(3);
    start();
    click(2, 3);
    const std::string shown = box(0);
    grid.SetRowHeight(0, 40);

    按钮清除_被单击(*w);
    EXPECT_EQ(grid.行数(), 1);
    EXPECT_EQ(grid.取光标行号(), -1);
    // The header row is back at 24, the value the fixture builds the grid with, and no longer at
    // the 40 set above.
    EXPECT_EQ(grid.RowHeight(0), 24);
    EXPECT_EQ(box(0), shown);
    EXPECT_EQ(table().size(), 3u);

    按钮清除_被单击(*w);
    EXPECT_EQ(grid.行数(), 1);

    按钮读取全部_被单击(*w);
    EXPECT_EQ(gridRows(), listedCells(table()));
    EXPECT_EQ(grid.取光标行号(), -1);
    EXPECT_EQ(box(0), shown);
}

}  // namespace
}  // namespace kestrune_test
