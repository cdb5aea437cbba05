// Tables "Vornhal" that are not the twelve columns the program expects: what they lack
// reads and writes as nothing, what they add is left alone, and an add that the table
// cannot number stores nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fault_files.h"
#include "register/处理程序.h"
#include "tests/register/register_fixture.h"

namespace kestrune_test {
namespace {

// Each column of the real table as its definition would declare it.
const std::vector<std::string>& realColumns() {
    // Built once, on first use, from the real schema in a database in memory, so these tests
    // follow any change to that schema.
    static const std::vector<std::string> columns = [] {
        SecondConnection db(":memory:", SecondConnection::Open::orCreate);
        db.exec(accountSchema());
        // The column listing does not tell AUTOINCREMENT, but SQLite creates sqlite_sequence only
        // when a table uses it, so its presence gives the answer.
        const bool counted =
            db.scalar("SELECT count(*) FROM sqlite_master WHERE name = 'sqlite_sequence'") == "1";
        std::vector<std::string> all;
        for (const Row& c : db.rows("SELECT name, type, pk FROM pragma_table_info('Vornhal')")) {
            std::string column = *c[0] + " " + *c[1];
            // pk is 0 for a column outside the primary key.
            if (*c[2] != "0") column += counted ? " PRIMARY KEY AUTOINCREMENT" : " PRIMARY KEY";
            all.push_back(column);
        }
        return all;
    }();
    return columns;
}

// The first count columns of the real table, then extra.
std::string tableOf(int count, const std::string& extra = "") {
    // A count of 3 declares the first three columns. The extra text has to bring its own leading
    // comma, and count must not exceed the number of real columns.
    std::string sql = "CREATE TABLE Vornhal (";
    for (int c = 0; c < count; ++c) sql += std::string(c > 0 ? ", " : "") + realColumns()[c];
    return sql + extra + ")";
}

std::string value(int number, int field) {
    // The cell is dereferenced, so it must not be NULL.
    return *account(number, "a" + std::to_string(number))[static_cast<std::size_t>(field)];
}

// Accounts 1 and 2 with their first count fields.
void insertTwo(const std::filesystem::path& file, int count) {
    SecondConnection peer(file);
    for (int n = 1; n <= 2; ++n) {
        std::string sql = "INSERT INTO Vornhal VALUES (" + std::to_string(n);
        // count includes the number column: 3 writes the number with fields 1 and 2, and 1 writes
        // the number alone.
        for (int f = 1; f < count; ++f) sql += ",'" + value(n, f) + "'";
        peer.exec(sql + ")");
    }
}

// The parameter is how many of the real columns the table has.
class NarrowTableTest : public RegisterTest, public ::testing::WithParamInterface<int> {};

TEST_P(NarrowTableTest, MissingFieldsReadEmptyAndTheOthersAreStillSaved) {
    const int count = GetParam();
    makeDatabase(file(), tableOf(count));
    insertTwo(file(), count);
    start();
    ASSERT_EQ(grid.行数(), 3);
    // The list shows the number and six fields. With 3 columns, cells 0 to 2 are filled and cells
    // 3 to 6 are empty.
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(grid.GetCellData(2, c, 1), c == 0 ? "2" : c < count ? value(2, c) : "") << c;

    click(2, 1);
    for (int f = 1; f <= 11; ++f) EXPECT_EQ(box(f), f < count ? value(2, f) : "") << f;
    // Boxes without a column are typed into as well; the save must drop their text and still store
    // the rest.
    for (int f = 1; f <= 11; ++f) type(f, "new-f" + std::to_string(f));
    按钮保存_被单击(*w);
    Row saved{"2"};
    for (int f = 1; f < count; ++f) saved.push_back("new-f" + std::to_string(f));
    EXPECT_EQ(table()[1], saved);

    按钮添加_被单击(*w);
    // Row 1 is account 1, so its deletion leaves the saved account 2 and the new account 3.
    click(1, 1);
    按钮删除_被单击(*w);
    const auto rows = table();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], saved);
    EXPECT_EQ(rows[1][0], "3");
    for (int f = 1; f < count; ++f) EXPECT_EQ(rows[1][f], std::nullopt);
    EXPECT_EQ(grid.行数(), 3);
    EXPECT_TRUE(errors.texts.empty());
}

// The counts 6, 7 and 9 lie around the seven columns of the list; 1 leaves just the number, and 11
// lacks only the last field.
INSTANTIATE_TEST_SUITE_P(Columns, NarrowTableTest, ::testing::Values(1, 3, 6, 7, 9, 11),
                         [](const auto& p) { return std::to_string(p.param) + "Columns"; });

using WideTableTest = RegisterTest;

TEST_F(WideTableTest, ColumnsAfterTheTwelfthAreNeverReadNorWritten) {
    // The NOT NULL column has a default, since an insert that leaves it out would otherwise be
    // refused.
    makeDatabase(file(), tableOf(12,
                                 ", 附加1 TEXT DEFAULT 'fresh', 附加2 BLOB, 附加3 INTEGER NOT NULL "
                                 "DEFAULT 7"));
    // The blob holds zero bytes and the last value is an integer, so a rewrite as text would show
    // up in the hex and typeof results below.
    SecondConnection(file()).exec(
        "INSERT INTO Vornhal VALUES (1,'u','p','t1','t2','t3','r','m','e','ep','pw','pp',"
        "'kept',x'00ff00',42)");
    start();
    click(1, 1);
    for (int f = 6; f <= 11; ++f) EXPECT_NE(box(f), "") << f;
    for (int f = 1; f <= 11; ++f) type(f, "new-f" + std::to_string(f));
    按钮保存_被单击(*w);
    按钮添加_被单击(*w);

    const auto rows = SecondConnection(file()).rows(
        "SELECT 用户名, 支付密码, 附加1, hex(附加2), typeof(附加2), 附加3 FROM Vornhal ORDER BY "
        "编号");
    ASSERT_EQ(rows.size(), 2u);
    // The saved record keeps its extra values, while the added one takes the defaults; hex of a
    // NULL blob is an empty string.
    EXPECT_EQ(rows[0], (Row{"new-f1", "new-f11", "kept", "00FF00", "blob", "42"}));
    EXPECT_EQ(rows[1], (Row{std::nullopt, std::nullopt, "fresh", "", "null", "7"}));
    EXPECT_TRUE(errors.texts.empty());
}

// A first column that the database does not number: a new record would have no number,
// so no save could ever find it again. The add stores nothing, as a refused add does.
class UnnumberedTableTest : public RegisterTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(UnnumberedTableTest, AnAddStoresNothingAndTheNumberedAccountsStillWork) {
    std::string schema = tableOf(12);
    const std::string& key = realColumns()[0];
    // Swaps the declaration of the first column for the parameter. tableOf copies that declaration
    // unaltered, so the search finds it.
    schema.replace(schema.find(key), key.size(), GetParam());
    makeDatabase(file(), schema);
    insertTwo(file(), 12);
    start();

    // Without a number from the database, this column would accept NULL in a new record, and that
    // is what must not remain in the table.
    按钮添加_被单击(*w);
    EXPECT_EQ(table().size(), 2u);
    EXPECT_EQ(grid.行数(), 3);

    click(2, 1);
    type(1, "renamed");
    按钮保存_被单击(*w);
    click(1, 1);
    按钮删除_被单击(*w);
    const auto rows = table();
    ASSERT_EQ(rows.size(), 1u);
    // Account 1 is deleted and account 2 stays, so both handlers still find their record by
    // number.
    EXPECT_EQ(rows[0][0], "2");
    EXPECT_EQ(rows[0][1], "renamed");
    EXPECT_EQ(gridRows().size(), 1u);
    EXPECT_TRUE(errors.texts.empty());
}

// SQLite numbers a new record by itself only when the column is exactly INTEGER PRIMARY KEY. INT
// or TEXT keys, and a plain INTEGER, do not qualify.
INSTANTIATE_TEST_SUITE_P(Keys, UnnumberedTableTest,
                         ::testing::Values("编号 INTEGER", "编号 INT PRIMARY KEY",
                                           "编号 TEXT PRIMARY KEY"),
                         [](const auto& p) {
                             std::string name = p.param;
                             // Test names must be plain letters and digits, so the column name and
                             // the spaces go: INT PRIMARY KEY becomes INTPRIMARYKEY.
                             name = name.substr(name.find(' ') + 1);
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace kestrune_test
