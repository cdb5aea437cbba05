// Files that are not a usable account table: each open fails with its box, nothing is
// written to the file and nothing is created beside it, whatever the user clicks.
#include <gtest/gtest.h>

#include <cstdint>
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
    makeDatabase(file);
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
                         [](const auto& p) { return std::string(p.param.name); });

// Damage that the list never reads, so that a change meets it first: once it has, no
// change of either record set reaches the file, while the list still reads.
enum class FirstChange { Add, LongSave };

struct WriteDamage {
    const char* name;
    // Damages a sound file of 400 accounts, some deleted; no read of the list meets it.
    std::function<void(const std::filesystem::path&)> damage;
    FirstChange firstChange;  // the change that meets the damage first
};

void PrintTo(const WriteDamage& damage, std::ostream* out) { *out << damage.name; }

std::uint32_t headerNumber(const std::string& bytes, std::size_t offset) {
    std::uint32_t n = 0;
    for (std::size_t i = 0; i < 4; ++i)
        n = n * 256 + static_cast<unsigned char>(bytes.at(offset + i));
    return n;
}

// 0xff over page (1-based) of the file.
void overwritePage(const std::filesystem::path& file, std::uint32_t page) {
    std::string bytes = fileBytes(file);
    ASSERT_LE(page * kPage, bytes.size());
    bytes.replace((page - 1) * kPage, kPage, kPage, '\xff');
    writeBytes(file, bytes);
}

void overwriteSequencePage(const std::filesystem::path& file) {
    const auto root = SecondConnection(file).rows(
        "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_sequence'");
    ASSERT_EQ(root.size(), 1u);
    overwritePage(file, static_cast<std::uint32_t>(std::stoul(*root[0][0])));
}

// The deleted accounts' pages wait in the file's free list for the next change that
// needs room.
void overwriteFreeListPage(const std::filesystem::path& file) {
    const std::string bytes = fileBytes(file);
    ASSERT_GT(headerNumber(bytes, 36), 0u) << "no free pages";
    overwritePage(file, headerNumber(bytes, 32));
}

// SQLite refuses to compile an insert into a table with a counter of this shape.
void redefineSequence(const std::filesystem::path& file) {
    SecondConnection(file).exec(
        "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE "
        "sqlite_sequence(name, seq, extra)' WHERE name = 'sqlite_sequence'");
}

class WriteDamageTest : public RegisterTest, public ::testing::WithParamInterface<WriteDamage> {
protected:
    void meetTheDamage() {
        if (GetParam().firstChange == FirstChange::Add) {
            按钮添加_被单击(*w);
            return;
        }
        // Too long for the page the record is on: the save needs new pages.
        click(1, 1);
        type(6, std::string(5000, 'x'));
        按钮保存_被单击(*w);
    }
};

TEST_P(WriteDamageTest, NoChangeReachesTheFileOnceOneHasMetTheDamage) {
    makeDatabase(file());
    insertLongAccounts(file(), 400);
    SecondConnection(file()).exec("DELETE FROM Vornhal WHERE 编号 BETWEEN 100 AND 250");
    GetParam().damage(file());
    const auto before = fileBytes(file());
    const auto names = entries(dir_);
    start();
    ASSERT_EQ(grid.行数(), 250);

    meetTheDamage();
    EXPECT_TRUE(fileBytes(file()) == before) << "the refused change left a trace";
    EXPECT_EQ(grid.行数(), 250);

    // Each of these alone would store on this file: short texts need no new page.
    click(2, 1);
    type(1, "renamed");
    按钮保存_被单击(*w);
    按钮添加_被单击(*w);
    click(3, 1);
    按钮删除_被单击(*w);
    EXPECT_EQ(grid.行数(), 250);  // the list still reads every account
    EXPECT_EQ(grid.GetCellData(2, 1, 1), "n2f1" + std::string(40, '.'));
    EXPECT_TRUE(errors.texts.empty());

    w.reset();
    EXPECT_TRUE(fileBytes(file()) == before) << "a change was written into the damaged file";
    EXPECT_EQ(entries(dir_), names);
}

const WriteDamage kWriteDamages[] = {
    {"SequencePageMetByAnAdd", overwriteSequencePage, FirstChange::Add},
    {"FreeListPageMetByASave", overwriteFreeListPage, FirstChange::LongSave},
    {"SequenceDefinitionMetByAnAdd", redefineSequence, FirstChange::Add},
};

INSTANTIATE_TEST_SUITE_P(Changes, WriteDamageTest, ::testing::ValuesIn(kWriteDamages),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace kestrune_test
