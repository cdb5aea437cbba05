// A file the program may read but not write (its mode, its folder's mode), and a file
// removed or replaced while the program runs: every change stores nothing, shows no
// box, and the list is re-read; nothing is created.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fault_files.h"
#include "register/处理程序.h"
#include "tests/register/register_fixture.h"
#include "tests/support/as_nobody.h"

namespace kestrune_test {
namespace {

class FileAccessTest : public RegisterTest {
protected:
    void SetUp() override {
        createDatabase("");
        insertAccounts(3);
        accounts = table();
    }

    // Marks a cell stale, runs the handler, and tells what the grid shows then.
    std::string after(void (*handler)(启动窗口&)) {
        grid.SetCellData(2, 1, 1, "stale");
        handler(*w);
        return std::to_string(grid.行数() - 1) + " rows, " + grid.GetCellData(2, 1, 1) + "; ";
    }

    // Save, add and delete on account 2, as the user would click them.
    std::string tryEveryChange() {
        click(2, 1);
        for (int f = 1; f <= 11; ++f) type(f, "changed");
        std::string report = "save: " + after(按钮保存_被单击);
        report += "add: " + after(按钮添加_被单击);
        click(2, 1);
        report += "delete: " + after(按钮删除_被单击);
        return report + std::to_string(errors.texts.size()) + " boxes";
    }

    // The table as it was, re-read after each change, and no box.
    static constexpr const char* kUnchanged =
        "save: 3 rows, a2-f1; add: 3 rows, a2-f1; delete: 3 rows, a2-f1; 0 boxes";

    void runAsNobodyOrSkip() {
        const auto report = runAsNobody([this] {
            start();
            return tryEveryChange();
        });
        if (!report) GTEST_SKIP() << "cannot run as nobody:nogroup here, so file modes cannot bind";
        EXPECT_EQ(*report, kUnchanged);
    }

    std::vector<Row> accounts;
};

TEST_F(FileAccessTest, ReadOnlyFile) {
    ASSERT_EQ(chmod(dir_.c_str(), 0777), 0);
    ASSERT_EQ(chmod(file().c_str(), 0444), 0);
    const auto bytes = fileBytes(file());
    runAsNobodyOrSkip();
    EXPECT_EQ(table(), accounts);
    EXPECT_TRUE(fileBytes(file()) == bytes);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"qd.mdb"}));
}

TEST_F(FileAccessTest, ReadOnlyFolderLeavesNoRoomForTheJournal) {
    // The file is the runner's own: root hands it to nobody, anyone else owns it already.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file().c_str(), nobodyUid(), nobodyGid()), 0);
    }
    ASSERT_EQ(chmod(file().c_str(), 0644), 0);
    ASSERT_EQ(chmod(dir_.c_str(), 0555), 0);
    const auto bytes = fileBytes(file());
    runAsNobodyOrSkip();
    EXPECT_EQ(table(), accounts);
    EXPECT_TRUE(fileBytes(file()) == bytes);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"qd.mdb"}));
}

TEST_F(FileAccessTest, FileRemovedWhileRunning) {
    start();
    std::filesystem::remove(file());
    EXPECT_EQ(tryEveryChange(), kUnchanged);
    按钮读取全部_被单击(*w);
    EXPECT_EQ(gridRows().size(), 3u);  // still the file it opened
    EXPECT_TRUE(entries(dir_).empty());
}

TEST_F(FileAccessTest, FileReplacedWhileRunning) {
    start();
    const auto other = dir_ / "other.mdb";
    makeDatabase(other);
    SecondConnection(other).exec("INSERT INTO Vornhal (用户名) VALUES ('other')");
    std::filesystem::rename(other, file());
    const auto bytes = fileBytes(file());

    EXPECT_EQ(tryEveryChange(), kUnchanged);
    EXPECT_TRUE(fileBytes(file()) == bytes) << "the new file was written";
    EXPECT_EQ(table().size(), 1u);
    EXPECT_EQ(entries(dir_), (std::set<std::string>{"qd.mdb"}));
}

}  // namespace
}  // namespace kestrune_test
