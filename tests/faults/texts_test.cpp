// Texts of every kind round-trip through save, list and show, byte for byte.
#include <gtest/gtest.h>

#include "register/处理程序.h"
#include "tests/register/register_fixture.h"

namespace kestrune_test {
namespace {

// Whole 13-byte pieces are added, so no character is cut; the text ends at 1,048,580 bytes, four
// over the limit.
std::string megabyte() {
    std::string text;
    while (text.size() < (1u << 20)) text += "账户ab😀 ";
    return text;
}

struct Text {
    const char* name;
    std::string text;
};

// Prints the name alone, which keeps the megabyte out of the test output.
void PrintTo(const Text& text, std::ostream* out) { *out << text.name; }

class TextsTest : public RegisterTest, public ::testing::WithParamInterface<Text> {};

TEST_P(TextsTest, EveryBoxGetsBackWhatWasTyped) {
    const std::string& text = GetParam().text;
    createDatabase("");
    insertAccounts(2);
    start();
    click(2, 1);
    for (int f = 1; f <= 11; ++f) type(f, text);
    按钮保存_被单击(*w);
    EXPECT_TRUE(errors.texts.empty());

    // Compared inside EXPECT_TRUE, so that a failure does not print both texts.
    for (int c = 1; c <= 6; ++c) EXPECT_TRUE(grid.GetCellData(2, c, 1) == text) << "cell " << c;
    // Leaving the row and coming back refills the boxes, which otherwise would still hold what was
    // typed.
    click(1, 1);
    click(2, 2);
    EXPECT_EQ(box(0), "2");
    for (int f = 1; f <= 11; ++f) EXPECT_TRUE(box(f) == text) << "box " << f;

    // Stored as a number, " 007" would lose its zeros and 1.50 its last digit, so the type is
    // checked too.
    const auto stored = SecondConnection(file()).rows(
        "SELECT typeof(用户名), typeof(点数), typeof(购买时间1), typeof(支付密码) FROM Vornhal "
        "WHERE 编号 = 2");
    EXPECT_EQ(stored[0], (Row{"text", "text", "text", "text"}));
    const Row row = table()[1];
    for (int f = 1; f <= 11; ++f) EXPECT_TRUE(row[f] == text) << "field " << f;
}

// The control characters are split over several literals because a hex escape takes in every hex
// digit that follows: \x01c would be a single escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextsTest,
    ::testing::Values(Text{"Chinese", "张三 李四，备注：「测试」《账户》"},
                      Text{"Emoji", "😀👍🏽👨‍👩‍👧 🇨🇳 é"},
                      Text{"Megabyte", megabyte()},
                      Text{"QuotesAndSql",
                           "O'Brien \"q\" '); DROP TABLE Vornhal; -- ?1 ? :a @b $c %s %d \\ /* */ "
                           "' OR '1'='1"},
                      Text{"ControlCharacters",
                           "a\tb\x01"
                           "c\x7f"
                           "d\re\nf\r\n\x1b[0m"},
                      Text{"NumberLike", " 007"}, Text{"DecimalLike", "1.50"},
                      Text{"DateLike", "2009-03-05"}, Text{"WordNull", "NULL"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kestrune_test
