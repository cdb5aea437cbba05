// Files that are not a usable account table: each open fails with its box, nothing is
// written to the file and nothing is created beside it, whatever the user clicks.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <stdexcept>

#include "fault_files.h"
#include "register/处理程序.h"
#include "tests/register/register_fixture.h"

namespace kestrune_test {
namespace {

constexpr std::size_t kPage = 4096;

// A real file with many accounts, as the program would have left it.
std::string fullFile(const std::filesystem::path& file, int accounts) {
    makeDatabase(file, realSchema());
    insertLongAccounts(file, accounts);
    const std::string bytes = fileBytes(file);
    const auto header = [&](int i) { return static_cast<unsigned char>(bytes.at(i)); };
    if (header(16) * 256u + header(17) != kPage) throw std::runtime_error("page size");
    return bytes;
}

struct BadFile {
    const char* name;
    // Leaves the bad file at the path, or none.
    std::function<void(const std::filesystem::path&)> make;
    const char* description;  // what the first box says
    std::size_t boxes;        // after the clicks below
};

void PrintTo(const BadFile& file, std::ostream* out) { *out << file.name; }

class BadFileTest : public RegisterTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadFileTest, EveryOpenShowsItsBoxAndTheFileIsNeverWritten) {
    GetParam().make(file());
    const auto before = fileBytes(file());
    const auto names = entries(dir_);

    start();
    ASSERT_EQ(errors.texts.size(), 1u);
    EXPECT_EQ(errors.texts[0], GetParam().description);
    EXPECT_EQ(grid.行数(), 1);

    // What a user can still do: type a number that the file held, save, add, delete, reload.
    type(0, "1");
    for (int f = 1; f <= 11; ++f) type(f, "changed");
    按钮保存_被单击(*w);  // the lookup's box, then the list's
    按钮添加_被单击(*w);  // the list's
    按钮删除_被单击(*w);  // no data row: nothing at all
    按钮读取全部_被单击(*w);
    EXPECT_EQ(errors.texts.size(), GetParam().boxes);
    EXPECT_EQ(grid.行数(), 1);
    EXPECT_EQ(box(1), "changed");

    w.reset();  // the connection closes: a journal left behind would show now
    EXPECT_TRUE(fileBytes(file()) == before) << "the file was written";
    EXPECT_EQ(entries(dir_), names);
}

void damagePage(const std::filesystem::path& file, std::string bytes) {
    const std::size_t pages = bytes.size() / kPage;
    ASSERT_GE(pages, 20u);
    std::mt19937 garbage(20240611);
    for (std::size_t i = 0; i < kPage; ++i)
        bytes[(pages / 2) * kPage + i] = static_cast<char>(garbage());
    writeBytes(file, bytes);
}

const BadFile kBadFiles[] = {
    {"Missing", [](const auto&) {}, "database is not open", 5},
    {"Empty", [](const auto& f) { writeBytes(f, ""); }, "no such table: Vornhal", 5},
    {"Text", [](const auto& f) { writeBytes(f, "编号,用户名\n1,张三\n2,李四\n"); },
     "database is not open", 5},
    {"FirstPageOnly", [](const auto& f) { writeBytes(f, fullFile(f, 400).substr(0, kPage)); },
     "database is not open", 5},
    {"FirstTwoPages", [](const auto& f) { writeBytes(f, fullFile(f, 400).substr(0, 2 * kPage)); },
     "database is not open", 5},
    {"GarbageOverAMiddlePage", [](const auto& f) { damagePage(f, fullFile(f, 400)); },
     // The lookup of account 1 reads only whole pages and succeeds: no box of its own.
     "database disk image is malformed", 4},
    {"NoAccountTable",
     [](const auto& f) {
         makeDatabase(f, "CREATE TABLE Accounts (编号 INTEGER PRIMARY KEY, 用户名 TEXT)");
     },
     "no such table: Vornhal", 5},
};

INSTANTIATE_TEST_SUITE_P(Files, BadFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrune_test
