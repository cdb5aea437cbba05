/*
 * Checks that a save writes the texts of the boxes to the account whose number stands in box 0,
 * and then lists the table again. The save looks the number up first; when the lookup finds
 * nothing or fails, no account is written or created. Empty texts are stored as null, except where
 * the last show could not read a field: there only typed text replaces what is stored.
 */
#include "register/处理程序.h"
#include "register_fixture.h"

namespace kestrune_test {
namespace {

using SaveTest = RegisterTest;

TEST_F(SaveTest, EditedAccountIsStoredAndListedAgain) {
    createDatabase("");
    insertAccounts(3);
    start();
    click(2, 1);
    Row expected{"2"};
    for (int f = 1; f <= 11; ++f) {
        // Quotes, a comment mark and a semicolon would break or cut short any SQL the text was
        // pasted into, so the exact text coming back shows that it travels as data.
        const std::string text = "新 'x\" f" + std::to_string(f) + " -- ;";
        type(f, text);
        expected.push_back(text);
    }

    按钮保存_被单击(*w);
    const auto stored = table();
    EXPECT_EQ(stored[1], expected);
    EXPECT_EQ(stored[0], account(1, "a1"));
    EXPECT_EQ(stored[2], account(3, "a3"));
    EXPECT_EQ(gridRows()[1][1], *expected[1]);
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(SaveTest, UneditedSaveTurnsEmptyTextsIntoNull) {
    createDatabase("");
    SecondConnection(file()).exec(
        "INSERT INTO Vornhal (用户名, 点数, 备注) VALUES ('u', NULL, '')");
    start();
    click(1, 1);
    按钮保存_被单击(*w);
    const Row stored = table()[0];
    EXPECT_EQ(stored[1], "u");
    EXPECT_EQ(stored[2], std::nullopt);
    EXPECT_EQ(stored[6], std::nullopt);
}

TEST_F(SaveTest, EmptiedBoxStoresNull) {
    createDatabase("");
    insertAccounts(1);
    start();
    click(1, 1);
    type(3, "");
    按钮保存_被单击(*w);
    EXPECT_EQ(table()[0][3], std::nullopt);
    EXPECT_EQ(grid.GetCellData(1, 3, 1), "");
}

struct NothingWritten {
    const char* name;
    const char* number;  // what the number box holds at the save
};

class SaveWritesNothingTest : public RegisterTest,
                              public ::testing::WithParamInterface<NothingWritten> {};

TEST_P(SaveWritesNothingTest, NoRecordOfThatNumber) {
    createDatabase("");
    insertAccounts(2);
    start();
    // The other boxes are filled so that a write to any account would show in the comparison.
    for (int f = 1; f <= 11; ++f) type(f, "typed");
    type(0, GetParam().number);
    SecondConnection(file()).exec("INSERT INTO Vornhal (用户名) VALUES ('by another program')");
    const auto before = table();

    按钮保存_被单击(*w);
    EXPECT_EQ(table(), before);
    EXPECT_TRUE(errors.texts.empty());
    // The header, the two accounts and the one inserted after the start make 4 rows.
    EXPECT_EQ(grid.行数(), 4);  // the list was read again
}

// Account 1 exists, so a number text pasted into the query would match with "1 or 1=1", or drop
// the table with the second statement. Taken as a plain value, none of these texts equals a stored
// number.
INSTANTIATE_TEST_SUITE_P(
    Lookup, SaveWritesNothingTest,
    ::testing::Values(NothingWritten{"EmptyNumber", ""}, NothingWritten{"NoSuchNumber", "99"},
                      NothingWritten{"AlwaysTrue", "1 or 1=1"},
                      NothingWritten{"SecondStatement", "1; drop table Vornhal"},
                      NothingWritten{"Quote", "1' or '1'='1"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(SaveTest, SaveOfAnAccountDeletedSinceItWasShownRecreatesNothing) {
    createDatabase("");
    insertAccounts(2);
    start();
    click(2, 1);
    SecondConnection(file()).exec("DELETE FROM Vornhal WHERE 编号 = 2");
    按钮保存_被单击(*w);
    EXPECT_EQ(table().size(), 1u);
    EXPECT_EQ(grid.行数(), 2);
}

TEST_F(SaveTest, SaveAfterClearWritesTheShownAccount) {
    createDatabase("");
    insertAccounts(2);
    start();
    click(1, 1);
    按钮清除_被单击(*w);
    type(1, "after clear");
    按钮保存_被单击(*w);
    EXPECT_EQ(table()[0][1], "after clear");
    EXPECT_EQ(grid.行数(), 3);
}

TEST_F(SaveTest, MissingFileShowsTwoBoxesAndWritesNothing) {
    start();
    type(0, "1");
    type(1, "typed");
    按钮保存_被单击(*w);
    EXPECT_EQ(errors.texts.size(), 3u);  // start, the lookup, the list
    EXPECT_FALSE(std::filesystem::exists(file()));
}

TEST_F(SaveTest, RefusedTextLeavesItsFieldAndStoresTheRest) {
    createDatabase(
        "CREATE TABLE Vornhal (编号 INTEGER PRIMARY KEY AUTOINCREMENT, 用户名 TEXT, 点数 INTEGER,"
        " 购买时间1 TEXT, 购买时间2 TEXT, 购买时间3 TEXT, 备注 TEXT, 手机编号 TEXT,"
        " 邮箱账号 TEXT, 邮箱密码 TEXT, 密码 TEXT, 支付密码 TEXT)");
    SecondConnection(file()).exec("INSERT INTO Vornhal (用户名, 点数) VALUES ('u', 7)");
    start();
    click(1, 1);
    type(1, "renamed");
    // A table that is not STRICT would take this text even in an INTEGER column, so the 7 that
    // stays shows that the refusal comes before SQLite stores anything.
    type(2, "seven");
    按钮保存_被单击(*w);
    EXPECT_TRUE(errors.texts.empty());
    EXPECT_EQ(table()[0][1], "renamed");
    EXPECT_EQ(table()[0][2], "7");
    EXPECT_EQ(grid.GetCellData(1, 2, 1), "7");
    EXPECT_EQ(box(2), "seven");
}

TEST_F(SaveTest, FailedLookupWritesNothingEvenAfterANestedSave) {
    createDatabase("");
    insertAccounts(2);
    start();
    click(1, 1);
    SecondConnection peer(file());
    peer.exec("ALTER TABLE Vornhal RENAME TO Elsewhere");
    // Runs while the outer save's error box is up. The nested save finds account 1 and stores
    // "nested". If the outer save then went on with that record instead of stopping at its failed
    // lookup, it would store "outer".
    errors.during = [&] {
        peer.exec("ALTER TABLE Elsewhere RENAME TO Vornhal");
        type(1, "nested");
        按钮保存_被单击(*w);  // leaves 记录集2 on account 1
        type(1, "outer");
    };
    按钮保存_被单击(*w);
    EXPECT_EQ(table()[0][1], "nested");
}

// A reload that failed leaves the rows without records: a show then reads fields 6 to 11
// in vain, and a save stores nothing over them but what the person typed.
class SaveAfterAFailedReloadTest : public RegisterTest {
protected:
    void SetUp() override {
        createDatabase("");
        insertAccounts(3);
        start();
        SecondConnection peer(file());
        peer.exec("ALTER TABLE Vornhal RENAME TO Elsewhere");
        按钮读取全部_被单击(*w);
        // The table gets its name back after the failed reload, because table() and the saves in
        // the tests need it. The click comes last, so the boxes are filled from rows without
        // records.
        peer.exec("ALTER TABLE Elsewhere RENAME TO Vornhal");
        stored = table();
        click(2, 1);
    }
    std::vector<Row> stored;
};

TEST_F(SaveAfterAFailedReloadTest, KeepsTheFieldsTheShowCouldNotRead) {
    EXPECT_EQ(box(1), "a2-f1");
    for (int f = 6; f <= 11; ++f) EXPECT_EQ(box(f), "") << "box " << f;
    按钮保存_被单击(*w);
    EXPECT_EQ(table(), stored);
    EXPECT_EQ(errors.texts.size(), 1u);  // the failed reload's
    EXPECT_EQ(grid.行数(), 4);
}

TEST_F(SaveAfterAFailedReloadTest, StoresWhatThePersonTyped) {
    type(1, "renamed");
    type(7, "13900000009");
    type(8, "x");
    type(8, "");  // typed, then taken back: nothing of the person's remains
    按钮保存_被单击(*w);
    // Field 8 stays "a2-f8", since its box ends as empty as the show left it.
    Row expected = stored[1];
    expected[1] = "renamed";
    expected[7] = "13900000009";
    EXPECT_EQ(table()[1], expected);
}

TEST_F(SaveAfterAFailedReloadTest, AShowThatReadsEveryFieldWritesEveryField) {
    按钮读取全部_被单击(*w);
    // The cursor already stands on row 2, so it goes to row 1 first to make the next click a move
    // that shows the account.
    click(1, 1);
    click(2, 1);
    EXPECT_EQ(box(6), "a2-f6");
    type(9, "");
    按钮保存_被单击(*w);
    EXPECT_EQ(table()[1][9], std::nullopt);
    EXPECT_EQ(table()[1][6], "a2-f6");
}

}  // namespace
}  // namespace kestrune_test
