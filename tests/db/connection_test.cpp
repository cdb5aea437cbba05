/*
 * Checks how an Access connection string is built and taken apart, and how DBConnection opens,
 * refuses and closes files that are really SQLite databases. The string tests need no file; the
 * others get a fresh folder and a file of two accounts from ConnectionTest. Where opening alone
 * does not tell enough, a RecordSet is bound to the connection and tried as well. The permission
 * tests run as the user nobody, because root is not held back by file modes, and return their
 * outcome as a string to compare.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "db_test_support.h"
#include "platform/db/connection_string.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"
#include "tests/support/as_nobody.h"

namespace {

using kestrune_test::RecordingErrorBox;
using kestrune_test::runAsNobody;
using kestrune_test::SecondConnection;
using kestrune_test::TempFolder;
using platform::db::accessConnectionString;
using platform::db::DBConnection;
using platform::db::parseAccessConnectionString;
using platform::db::RecordSet;

// Without a password the option is left out altogether, along with the closing semicolon.
TEST(ConnectionStringTest, BuildsProviderPathAndOptionalPassword) {
    EXPECT_EQ(accessConnectionString("C:\\qd.mdb", ""),
              "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=C:\\qd.mdb");
    EXPECT_EQ(accessConnectionString("D:\\app\\qd.mdb", "s3cret"),
              "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=D:\\app\\qd.mdb"
              ";Jet OLEDB:Database Password=s3cret;");
}

// A Windows path may itself hold semicolons, as in "D:\a b;c\qd.mdb", so the parser cannot stop at
// the first one; a password may hold them too. Building and parsing must give both parts back
// unchanged.
TEST(ConnectionStringTest, DataSourceRunsToTheEndOrTheJetOptions) {
    const struct {
        std::string path, password;
    } cases[] = {{"C:\\qd.mdb", ""},
                 {"D:\\a b;c\\qd.mdb", ""},
                 {"/tmp/x/qd.mdb", "pw;with;semicolons"},
                 {"C:\\程序\\qd.mdb", "密码"}};
    for (const auto& c : cases) {
        const auto source = parseAccessConnectionString(accessConnectionString(c.path, c.password));
        ASSERT_TRUE(source) << c.path;
        EXPECT_EQ(source->path, c.path);
        EXPECT_EQ(source->password, c.password);
    }
}

// The four cases are a foreign provider, a missing data source, a missing provider and an empty
// string.
TEST(ConnectionStringTest, OtherProvidersAndStringsWithoutDataSourceAreRefused) {
    EXPECT_FALSE(parseAccessConnectionString("Provider=SQLOLEDB; Data Source=C:\\qd.mdb"));
    EXPECT_FALSE(parseAccessConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;"));
    EXPECT_FALSE(parseAccessConnectionString("Data Source=C:\\qd.mdb"));
    EXPECT_FALSE(parseAccessConnectionString(""));
}

class ConnectionTest : public ::testing::Test {
protected:
    // Declared before accounts, whose initializer uses it; members are built in this order.
    TempFolder dir;
    std::string accounts = dir.file("qd.mdb");
    void SetUp() override { dbtest::makeAccountsFile(accounts, 2); }
};

TEST_F(ConnectionTest, OpensAnExistingFileGivenWithWindowsSeparators) {
    std::string windowsPath = accounts;
    // Outside Windows a backslash is an ordinary character in a file name, so the file is found
    // only if the connection turns the separators back.
    std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
    DBConnection connection;
    ASSERT_TRUE(connection.OpenAccessFile(windowsPath, ""));
    EXPECT_TRUE(connection.isOpen());
    EXPECT_NE(connection.handle(), nullptr);
}

TEST_F(ConnectionTest, FailuresLeaveItClosedAndTheFilesUntouched) {
    const std::string missing = dir.file("missing.mdb");
    const std::string text = dir.file("notes.mdb");
    std::ofstream(text) << "This is not a database, just some notes.\n";
    const auto textSize = std::filesystem::file_size(text);

    // One connection goes through every attempt, so state left by one failure would show up in the
    // next.
    DBConnection connection;
    ASSERT_TRUE(connection.OpenAccessFile(accounts, ""));
    EXPECT_FALSE(connection.OpenAccessFile(missing, ""));  // closes the open one first
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(connection.handle(), nullptr);
    // SQLite would create a missing file by default; here nothing may appear.
    EXPECT_FALSE(std::filesystem::exists(missing));

    EXPECT_FALSE(connection.OpenAccessFile(text, ""));
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(std::filesystem::file_size(text), textSize);

    EXPECT_FALSE(connection.OpenAccessFile(accounts, "secret"));  // SQLite files have none
    EXPECT_FALSE(connection.isOpen());
    EXPECT_FALSE(connection.Open("Provider=SQLOLEDB; Data Source=" + accounts));
    EXPECT_FALSE(connection.isOpen());
    // The same object still opens a good file after five refusals.
    EXPECT_TRUE(connection.Open("Provider=Microsoft.Jet.OLEDB.4.0; Data Source=" + accounts));
}

TEST_F(ConnectionTest, ZeroByteFileOpensButHasNoAccountTable) {
    const std::string empty = dir.file("empty.mdb");
    std::ofstream{empty};
    DBConnection connection;
    // SQLite takes a file of no bytes for an empty database, so the open succeeds and the trouble
    // shows up only when a table is asked for.
    ASSERT_TRUE(connection.OpenAccessFile(empty, ""));

    RecordingErrorBox box;
    RecordSet records(box);
    records.BindConnection(connection);
    EXPECT_FALSE(records.Open("select * from Vornhal", 1));
    // The box gets SQLite's own message, and gets it once.
    EXPECT_EQ(box.texts, std::vector<std::string>{"no such table: Vornhal"});
}

TEST_F(ConnectionTest, UnreadableFileFailsToOpen) {
    // The folder must let other users in; otherwise nobody would fail at the folder and the file's
    // own mode would not be tested.
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    chmod(accounts.c_str(), 0);
    const auto report = runAsNobody([&]() -> std::string {
        DBConnection connection;
        if (connection.OpenAccessFile(accounts, "")) return "opened";
        return connection.isOpen() ? "open after the failure" : "closed";
    });
    // An empty result means the switch of user failed, which says nothing about the connection.
    ASSERT_TRUE(report) << "could not switch to the user nobody";
    EXPECT_EQ(*report, "closed");
}

TEST_F(ConnectionTest, ReadOnlyFileOpensButRefusesWrites) {
    std::filesystem::permissions(dir.path(), std::filesystem::perms(0755));
    chmod(accounts.c_str(), 0444);
    const auto report = runAsNobody([&]() -> std::string {
        DBConnection connection;
        if (!connection.OpenAccessFile(accounts, "")) return "not opened";
        RecordingErrorBox box;
        RecordSet records(box);
        records.BindConnection(connection);
        if (!records.Open("select * from Vornhal", 1)) return "not listed";
        // WriteField changes the record in hand and succeeds even here; the file's refusal comes
        // with Update.
        if (!records.WriteField(1, "changed")) return "write refused";
        if (records.Update()) return "update stored";
        std::string name;
        records.ReadField(1, name);
        // After the refused Update the field must read as stored again, not as "changed".
        if (name != "user1") return "the record kept " + name;
        // Adding may be refused at either step; what matters is that the two do not both succeed.
        if (records.AddNew() && records.Update()) return "add stored";
        // The count must still be 2, so the refused new record is not counted.
        return std::to_string(records.RecordCount()) + " records";
    });
    ASSERT_TRUE(report) << "could not switch to the user nobody";
    EXPECT_EQ(*report, "2 records");
    chmod(accounts.c_str(), 0644);
    // A separate connection reads the names, so the check does not rest on what the record set
    // holds in memory.
    SecondConnection raw(accounts);
    EXPECT_EQ(raw.column("select 用户名 from Vornhal order by 编号"),
              (std::vector<std::string>{"user1", "user2"}));
}

}  // namespace
