/*
 * Checks how the window finds its edit boxes and what they show when the cursor moves. A box is
 * taken by its name when the window is made. A move to a data row then fills fields 0 to 5 from
 * the grid's cells and fields 6 to 11 from the record read with the listing; without a data row
 * under the cursor the boxes keep their texts.
 */
#include <set>
#include <stdexcept>
#include <string_view>

#include "register/处理程序.h"
#include "register/字段框.h"
#include "register_fixture.h"

namespace kestrune_test {
namespace {

using ShowTest = RegisterTest;

TEST_F(ShowTest, EveryFieldHasItsOwnBoxTakenByItsName) {
    std::set<const platform::EditBox*> seen;
    for (const 框表项& entry : 框表) {
        EXPECT_EQ(&字段框(*w, entry.field), form.find(entry.name)) << entry.name;
        seen.insert(&字段框(*w, entry.field));
    }
    // A set drops repeats, so equal sizes mean that no two fields share a box.
    EXPECT_EQ(seen.size(), 框表.size());
}

TEST_F(ShowTest, AMissingBoxStopsTheWindowAndIsNamed) {
    for (const 框表项& missing : 框表) {
        // Finds every box but one, so each pass leaves out a different name.
        const auto lacking = [&](std::string_view name) -> platform::EditBox* {
            return name == missing.name ? nullptr : form.find(name);
        };
        try {
            启动窗口 other(grid, lacking, errors);
            ADD_FAILURE() << "made without " << missing.name;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), std::string("no edit box ") + missing.name);
        }
    }
}

TEST_F(ShowTest, ChoosingARowShowsItsWholeAccount) {
    createDatabase("");
    insertAccounts(3);
    start();
    click(2, 4);
    const Row stored = table()[1];
    for (int f = 0; f < 12; ++f) EXPECT_EQ(box(f), stored[f].value_or("")) << f;
    EXPECT_TRUE(errors.texts.empty());
}

TEST_F(ShowTest, FieldsZeroToFiveComeFromTheRowAndTheRestFromTheRecord) {
    createDatabase("");
    insertAccounts(2);
    start();
    // Another program changes the account; the grid still shows the listing.
    SecondConnection(file()).exec(
        "UPDATE Vornhal SET 用户名 = 'changed', 备注 = 'changed' WHERE 编号 = 1");
    // Changes the cell alone, so the box can get this text only from the grid.
    grid.SetCellData(1, 2, 1, "cell points");
    click(1, 1);
    EXPECT_EQ(box(1), "a1-f1");
    EXPECT_EQ(box(2), "cell points");
    EXPECT_EQ(box(6), "a1-f6");  // the record of the listing, not the table now
}

TEST_F(ShowTest, NullFieldsEmptyTheirBoxes) {
    createDatabase("");
    SecondConnection(file()).exec("INSERT INTO Vornhal (用户名) VALUES ('only')");
    start();
    // The boxes are filled first, so an empty one afterwards was emptied by the show.
    for (int f = 0; f < 12; ++f) 字段框(*w, f).setText("typed");
    click(1, 1);
    EXPECT_EQ(box(0), "1");
    EXPECT_EQ(box(1), "only");
    for (int f = 2; f < 12; ++f) EXPECT_EQ(box(f), "") << f;
}

TEST_F(ShowTest, NoDataRowUnderTheCursorChangesNothing) {
    createDatabase("");
    insertAccounts(1);
    start();
    type(1, "typed");
    高级表格1_光标位置改变(*w);  // no cursor yet
    EXPECT_EQ(box(1), "typed");

    按钮清除_被单击(*w);
    click(0, 1);  // a column header of a grid without data rows
    EXPECT_EQ(box(1), "typed");
}

}  // namespace
}  // namespace kestrune_test
