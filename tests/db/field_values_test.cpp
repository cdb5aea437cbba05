/*
 * Checks how a record set turns stored column values into text and text back into stored values,
 * according to the declared type of the column. Most cases rebuild a one-row table t through a
 * second connection, open records on it, and compare what ReadField gives or what typeof and quote
 * report for the stored value. The read cases also feed the write-back test, so a case added there
 * must survive the round trip unless it has no declared type or is NULL.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

#include "db_test_support.h"
#include "platform/db/db_connection.h"
#include "platform/db/record_set.h"

namespace {

using kestrune_test::RecordingErrorBox;
using kestrune_test::SecondConnection;
using kestrune_test::TempFolder;
using platform::db::DBConnection;
using platform::db::RecordSet;

// One column of a declared type holding one stored value (an SQL literal).
struct Stored {
    std::string type;  // empty: an expression, which has no declared type
    std::string literal;
};

// Two connections share one file: raw prepares and inspects the table, while records, bound to
// connection, does the reading and writing under test.
class FieldValuesTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::string path = dir.file("values.mdb");
    // path takes dir and raw takes path, so the order of these members matters. The fresh folder
    // holds no values.mdb until raw opens it with orCreate, which must happen before SetUp.
    SecondConnection raw{path, SecondConnection::Open::orCreate};
    DBConnection connection;
    RecordingErrorBox box;
    // records reports to box, so box is declared first and outlives it.
    RecordSet records{box};

    void SetUp() override {
        ASSERT_TRUE(connection.OpenAccessFile(path, ""));
        records.BindConnection(connection);
    }
    // Opens records on the value: field 0 of the current record.
    void openOn(const Stored& s) {
        // Tests call this in a loop, so the table of the previous value is still there and would
        // stop the CREATE TABLE below.
        raw.exec("DROP TABLE IF EXISTS t");
        if (s.type.empty()) {
            // A failed ASSERT in this helper leaves openOn only; the calling test goes on with its
            // next line.
            ASSERT_TRUE(records.Open("select " + s.literal, 1));
            return;
        }
        // The select below leaves id out, so the record set has to store changes to a row whose
        // key is not in its result.
        raw.exec("CREATE TABLE t (v " + s.type + ", id INTEGER PRIMARY KEY)");
        raw.exec("INSERT INTO t (v) VALUES (" + s.literal + ")");
        ASSERT_TRUE(records.Open("select v from t", 1));
    }
    std::string field() {
        // Starts non-empty, so that a read which leaves the text alone cannot pass for an empty
        // value.
        std::string text = "stale";
        EXPECT_TRUE(records.ReadField(0, text));
        return text;
    }
    // The stored value as SQL would write it, with its storage class.
    std::string stored() { return raw.scalar("select typeof(v) || ':' || quote(v) from t"); }
};

const std::vector<std::pair<Stored, std::string>>& readCases() {
    // The literals are SQL, so a text carries its own quotes. The larger unsigned kinds read as
    // the low 32 bits taken as signed: 4294967298 - 4294967296 gives 2, and 4294967295 gives -1.
    // SINGLE and REAL show four decimals, DOUBLE and its like eight, and CURRENCY rounds to four
    // without padding: -1.23456 reads as -1.2346, but 12.5 stays 12.5.
    static const std::vector<std::pair<Stored, std::string>> cases = {
        {{"INTEGER", "17"}, "17"},
        {{"LONG", "-2147483648"}, "-2147483648"},
        {{"INT", "5000000000"}, "5000000000"},  // beyond 32 bits: the value's own text
        {{"INTEGER", "'abc'"}, "abc"},
        {{"SMALLINT", "-3"}, "-3"},
        {{"BYTE", "200"}, "200"},
        {{"UNSIGNED SMALLINT", "65535"}, "65535"},
        {{"UNSIGNED INT", "4294967295"}, "-1"},
        {{"UNSIGNED BIGINT", "4294967298"}, "2"},
        {{"SINGLE", "2.5"}, "2.5000"},
        {{"REAL", "0.1"}, "0.1000"},
        {{"DOUBLE", "2.5"}, "2.50000000"},
        {{"FLOAT", "1.0/3"}, "0.33333333"},
        {{"DOUBLE PRECISION", "-4"}, "-4.00000000"},
        {{"DECIMAL(10,2)", "12.5"}, "12.50000000"},
        {{"NUMERIC", "7"}, "7.00000000"},
        {{"CURRENCY", "12.5"}, "12.5"},
        {{"MONEY", "3"}, "3"},
        {{"CURRENCY", "-1.23456"}, "-1.2346"},
        {{"DATE", "'2009-03-05'"}, "2009-03-05 00:00:00"},
        {{"DATETIME", "'2009-03-05 13:04:05'"}, "2009-03-05 13:04:05"},
        {{"TIMESTAMP", "'2009-03-05 13:04:05.250'"}, "2009-03-05 13:04:05"},
        {{"DATETIME", "'soon'"}, "soon"},
        {{"YESNO", "1"}, "TRUE"},
        {{"BIT", "0"}, "FALSE"},
        {{"BOOLEAN", "-1"}, "TRUE"},
        {{"BLOB", "x'0102'"}, "[BLOB]"},
        {{"LONGBINARY", "x''"}, "[BLOB]"},
        {{"TEXT", "'张三'"}, "张三"},
        {{"VARCHAR(50)", "' padded '"}, " padded "},
        {{"MEMO", "'line1\nline2'"}, "line1\nline2"},
        {{"GEOMETRY", "'POINT(1 2)'"}, "UN_KNOW"},
        // Unknown names that SQLite gives text affinity read as text.
        {{"CLOB", "'line1\nline2'"}, "line1\nline2"},
        {{"clob", "17"}, "17"},
        {{"NVARCHAR2(5)", "'张三'"}, "张三"},
        {{"VARYING CHARACTER(10)", "' padded '"}, " padded "},
        // INT comes first: integer affinity, an unknown kind still.
        {{"MEDIUMINT", "5"}, "UN_KNOW"},
        {{"POINT", "'x'"}, "UN_KNOW"},
        {{"", "17"}, "17"},
        {{"", "2.5"}, "2.50000000"},
        {{"", "'x'"}, "x"},
        {{"", "x'00'"}, "[BLOB]"},
        {{"DOUBLE", "NULL"}, ""},
        {{"GEOMETRY", "NULL"}, ""},
    };
    return cases;
}

TEST_F(FieldValuesTest, StoredValuesReadAsTheTextOfTheirColumnsKind) {
    for (const auto& [value, text] : readCases()) {
        SCOPED_TRACE(value.type + " " + value.literal);
        openOn(value);
        EXPECT_EQ(field(), text);
    }
}

// A locale whose decimal separator is a comma: an installed one, or one built here.
const char* commaLocale(const std::string& folder) {
    // The first name that is installed wins. setlocale returns null for an unknown name and leaves
    // the current locale as it was.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8"})
        if (const char* chosen = std::setlocale(LC_ALL, name)) return chosen;
    const std::string build = "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 2>/dev/null";
    // A missing or failing localedef gives a nonzero status, and the caller then skips its test.
    if (std::system(build.c_str()) != 0) return nullptr;
    // LOCPATH makes setlocale search the folder just filled. It is needed for that one call and
    // removed right after.
    setenv("LOCPATH", folder.c_str(), 1);
    const char* chosen = std::setlocale(LC_ALL, "de_DE.UTF-8");
    unsetenv("LOCPATH");
    return chosen;
}

TEST_F(FieldValuesTest, NumbersUseAPointWhateverTheProcessLocale) {
    if (commaLocale(dir.path().string()) == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma is installed or can be built";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 2.5);
    EXPECT_STREQ(printed, "2,5");  // the locale does change the C formatting functions
    openOn({"DOUBLE", "2.5"});
    const std::string text = field();
    const bool written = records.WriteField(0, "3.25") && records.Update();
    // The locale belongs to the whole process, so it goes back to C before the results are
    // checked; otherwise later tests would run with a decimal comma.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "2.50000000");
    EXPECT_TRUE(written);
    EXPECT_EQ(stored(), "real:3.25");
}

TEST_F(FieldValuesTest, TextsAreConvertedToTheColumnsKind) {
    // White space around numbers, dates and yes/no words is dropped, but text columns keep it: '
    // 42 ' in a CLOB stays as typed. Length limits count characters, not bytes, so five Chinese
    // characters fit VARCHAR(5). CURRENCY is rounded before it is stored, 1.23456 becoming 1.2346.
    const struct {
        std::string type, text, stored;
    } cases[] = {
        {"INTEGER", "42", "integer:42"},
        {"INTEGER", " -7 ", "integer:-7"},
        {"INTEGER", "+8", "integer:8"},
        {"SMALLINT", "32767", "integer:32767"},
        {"TINYINT", "255", "integer:255"},
        {"UNSIGNED INT", "4294967295", "integer:4294967295"},
        {"DOUBLE", "2.25", "real:2.25"},
        {"DOUBLE", "1e3", "real:1000.0"},
        {"FLOAT", " -.5 ", "real:-0.5"},
        {"SINGLE", "0.5", "real:0.5"},
        {"CURRENCY", "1.23456", "real:1.2346"},
        {"YESNO", "yes", "integer:1"},
        {"BIT", "Off", "integer:0"},
        {"BOOLEAN", "2", "integer:1"},
        {"DATE", "2009-3-5", "text:'2009-03-05 00:00:00'"},
        {"DATETIME", "2009/03/05 13:04", "text:'2009-03-05 13:04:00'"},
        {"DATETIME", "2008-02-29 23:59:59", "text:'2008-02-29 23:59:59'"},
        {"DATE", "\r\n2009-03-05\t\n", "text:'2009-03-05 00:00:00'"},
        {"YESNO", "\vTrUe\f", "integer:1"},
        {"VARCHAR(5)", "张三李四王", "text:'张三李四王'"},
        {"TEXT", " a b ", "text:' a b '"},
        {"CLOB", " 42 ", "text:' 42 '"},
        {"NVARCHAR2(5)", "张三李四王", "text:'张三李四王'"},
        {"varying character(10)", "0123456789", "text:'0123456789'"},
        {"", "17", "text:'17'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " <- " + c.text);
        // The field starts as NULL, so a stored value can only come from the write below.
        openOn({c.type.empty() ? "" : c.type, "NULL"});
        // For an empty type openOn selects a bare expression, which has no table to store into.
        // The open result is replaced by one on a real column without a type, where 17 stays text.
        if (c.type.empty()) {  // an untyped table column
            raw.exec(
                "DROP TABLE IF EXISTS t; CREATE TABLE t (v, id INTEGER PRIMARY KEY); INSERT INTO t "
                "VALUES (NULL, 1)");
            ASSERT_TRUE(records.Open("select v from t", 1));
        }
        ASSERT_TRUE(records.WriteField(0, c.text));
        ASSERT_TRUE(records.Update());
        EXPECT_EQ(stored(), c.stored);
    }
}

TEST_F(FieldValuesTest, TextsTheKindCannotTakeAreRefusedAndTheFieldKeepsItsValue) {
    // Each text is malformed, out of range or too long for its kind, or the kind takes no such
    // text. 2147483648 is one past the signed 32-bit maximum, and 1e39 exceeds the largest float,
    // about 3.4e38, though a DOUBLE could hold it.
    const struct {
        std::string type, literal, text;
    } cases[] = {
        {"INTEGER", "5", "abc"},
        {"INTEGER", "5", "12abc"},
        {"INTEGER", "5", "1.5"},
        {"INTEGER", "5", "2147483648"},
        {"SMALLINT", "5", "40000"},
        {"TINYINT", "5", "-1"},
        {"DOUBLE", "2.5", "1,5"},
        {"DOUBLE", "2.5", "nan"},
        {"DOUBLE", "2.5", "inf"},
        {"DOUBLE", "2.5", "0x10"},
        {"DOUBLE", "2.5", "1e999"},
        {"SINGLE", "2.5", "1e39"},
        {"DATE", "'2009-03-05'", "2009-02-30"},
        {"DATE", "'2009-03-05'", "2009-13-01"},
        {"DATETIME", "'2009-03-05'", "2009-03-05 24:00"},
        {"DATETIME", "'2009-03-05'", "05/03/2009"},
        {"YESNO", "1", "maybe"},
        {"VARCHAR(50)", "'short'", std::string(51, 'x')},
        {"VARCHAR(5)", "'short'", "张三李四王五"},
        {"NVARCHAR2(5)", "'short'", "张三李四王五"},
        {"VARYING CHARACTER(10)", "'short'", "01234567890"},
        {"MEDIUMINT", "5", "6"},
        {"POINT", "'x'", "y"},
        {"BLOB", "x'01'", "abc"},
        {"GEOMETRY", "'POINT(1 2)'", "POINT(3 4)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type + " <- " + c.text);
        openOn({c.type, c.literal});
        const std::string before = field();
        const std::string storedBefore = stored();
        // The refusal is checked twice: on the field at once, and on the stored value after
        // Update, which would carry out an edit that had been kept by mistake.
        EXPECT_FALSE(records.WriteField(0, c.text));
        EXPECT_EQ(field(), before);
        EXPECT_TRUE(records.Update());  // nothing pending
        EXPECT_EQ(stored(), storedBefore);
    }
}

TEST_F(FieldValuesTest, EveryReadTextWritesBackToTheSameStoredValue) {
    std::vector<Stored> values;
    // An expression has no table to write to, and a null reads as empty text, whose way back
    // EmptyTextAlwaysStoresNull covers.
    for (const auto& [value, text] : readCases())
        if (!value.type.empty() && value.literal != "NULL") values.push_back(value);
    // The text of these values does not hold all of them: 2.123456789 has more decimals than the
    // eight shown, and 1099511627781 is 2^40 + 5, whose low 32 bits read as 5. Writing the shown
    // text back must still keep the full stored value.
    values.insert(values.end(), {{"DOUBLE", "2.123456789"},
                                 {"SINGLE", "0.123456"},
                                 {"UNSIGNED BIGINT", "1099511627781"},
                                 {"DATETIME", "'2009-03-05T13:04:05.999'"},
                                 {"TINYINT", "300"},
                                 {"INTEGER", "2.5"}});
    for (const auto& value : values) {
        SCOPED_TRACE(value.type + " " + value.literal);
        openOn(value);
        const std::string before = stored();
        const std::string text = field();
        records.WriteField(0, "9");  // where the kind takes it, a change the read text undoes
        // This must succeed even where the kind refuses other texts: writing [BLOB] back to a BLOB
        // leaves its bytes as they were.
        ASSERT_TRUE(records.WriteField(0, text));
        EXPECT_EQ(field(), text);
        ASSERT_TRUE(records.Update());
        EXPECT_EQ(stored(), before);
        EXPECT_EQ(field(), text);
    }
}

TEST_F(FieldValuesTest, EmptyTextAlwaysStoresNull) {
    // BLOB and GEOMETRY refuse the other texts tried above but take the empty one. The TEXT case
    // starts from '', which reads the same before and after, so only the stored value shows the
    // change to null.
    for (const Stored& value : {Stored{"TEXT", "''"}, Stored{"INTEGER", "17"},
                                Stored{"BLOB", "x'01'"}, Stored{"GEOMETRY", "'x'"}}) {
        SCOPED_TRACE(value.type + " " + value.literal);
        openOn(value);
        ASSERT_TRUE(records.WriteField(0, ""));
        ASSERT_TRUE(records.Update());
        EXPECT_EQ(stored(), "null:NULL");
        EXPECT_EQ(field(), "");
    }
}

}  // namespace
