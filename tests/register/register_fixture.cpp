/*
 * Drives the program's window without a display. The window is built first, then the program
 * directory is set, and start() runs the handler that lists the table. Results are read back from
 * the grid, the boxes and a separate connection to the file.
 */
#include "register_fixture.h"

#include "platform/core/program_directory.h"
#include "register/处理程序.h"
#include "register/字段框.h"

namespace kestrune_test {

PlainWindow::PlainWindow() : w(std::make_unique<启动窗口>(grid, form.finder(), errors)) {
    grid.SetViewportSize(696, 232);
    // The handler reaches the window through w at the time of the event, so w must be set whenever
    // the cursor moves.
    cursor = grid.onCursorChanged([this] { 高级表格1_光标位置改变(*w); });
}

void PlainWindow::click(int row, int column) {
    // A cell off screen has no rectangle, so it is scrolled into view first. A failed ASSERT
    // leaves only this method, and the calling test goes on.
    grid.EnsureVisible(row, column);
    const auto cell = grid.CellRect(row, column);
    ASSERT_TRUE(cell.has_value()) << "row " << row << " column " << column << " is not on screen";
    const int x = cell->x + cell->width / 2;
    const int y = cell->y + cell->height / 2;
    grid.MousePress(x, y, platform::grid::MouseButton::Left);
    grid.MouseRelease(x, y, platform::grid::MouseButton::Left);
}

RegisterTest::RegisterTest() { platform::setProgramDirectory(dir_.string()); }

void RegisterTest::createDatabase(const std::string& schema) {
    makeDatabase(file(), schema.empty() ? accountSchema() : schema);
}

// The qualified name is needed: inside the class, the member hides the free function.
void RegisterTest::insertAccounts(int count) { kestrune_test::insertAccounts(file(), count); }

void RegisterTest::start() { 启动窗口_已创建(*w); }

std::vector<std::vector<std::string>> RegisterTest::gridRows() const {
    std::vector<std::vector<std::string>> rows;
    for (int r = 1; r < grid.行数(); ++r) {
        std::vector<std::string> row;
        for (int c = 0; c < 7; ++c) row.push_back(grid.GetCellData(r, c, 1));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string RegisterTest::box(int field) { return 字段框(*w, field).text(); }

void RegisterTest::type(int field, const std::string& text) { form.ofField(field).type(text); }

std::vector<Row> RegisterTest::table() {
    return SecondConnection(file()).rows("SELECT * FROM Vornhal ORDER BY 编号");
}

}  // namespace kestrune_test
