// Runs the register's handlers on DIR/qd.mdb in an endless loop of saves, adds and
// deletes, writing each change to LOG before it starts and after it ends, until killed.
// Usage: faults_worker DIR LOG SEED. A save writes one tag into all eleven fields.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "platform/core/program_directory.h"
#include "platform/grid/grid_model.h"
#include "register/处理程序.h"
#include "register/字段框.h"
#include "tests/support/plain_form.h"
#include "tests/support/recording_error_box.h"

namespace {

int logFile = -1;

void log(const std::string& line) {
    const std::string text = line + "\n";
    [[maybe_unused]] const auto written = write(logFile, text.data(), text.size());
}

// A left click on another cell of the row than the cursor's, so that the cursor event
// comes and the boxes show that row's account.
void click(platform::grid::GridModel& grid, int row) {
    const int column = grid.取光标列号() == 1 ? 2 : 1;
    grid.EnsureVisible(row, column);
    const auto cell = grid.CellRect(row, column);
    if (!cell) return;
    const int x = cell->x + cell->width / 2, y = cell->y + cell->height / 2;
    grid.MousePress(x, y, platform::grid::MouseButton::Left);
    grid.MouseRelease(x, y, platform::grid::MouseButton::Left);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    logFile = open(argv[2], O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (logFile < 0) return 2;
    platform::setProgramDirectory(argv[1]);
    const unsigned seed = static_cast<unsigned>(std::stoul(argv[3]));
    std::mt19937 random(seed);

    platform::grid::GridModel grid(7, 1, 24, 60);
    grid.SetViewportSize(696, 232);
    kestrune_test::PlainForm form;
    kestrune_test::RecordingErrorBox errors;
    errors.onShow = [](const std::string& text) { log("box " + text); };
    启动窗口 w(grid, form.finder(), errors);
    const auto cursor = grid.onCursorChanged([&w] { 高级表格1_光标位置改变(w); });
    启动窗口_已创建(w);

    // Never outlives a parent that failed to kill it.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int change = 0; std::chrono::steady_clock::now() < end; ++change) {
        const int rows = grid.行数() - 1;
        const int pick = static_cast<int>(random() % 10);
        const bool add = rows < 5 || (rows <= 40 && pick < 2);
        const bool remove = !add && (rows > 40 || pick < 4);
        if (add) {
            log("add");
            按钮添加_被单击(w);
            log("done " + grid.GetCellData(grid.行数() - 1, 0, 1));
            continue;
        }
        click(grid, 1 + static_cast<int>(random() % static_cast<unsigned>(rows)));
        if (remove) {
            log("delete " + grid.GetCellData(grid.取光标行号(), 0, 1));
            按钮删除_被单击(w);
        } else {
            const std::string tag = "s" + std::to_string(seed) + "-" + std::to_string(change);
            const std::string text = tag + ":" + std::string(random() % 4000, 'x');
            for (int f = 1; f <= 11; ++f) 字段框(w, f).setText(text);
            log("save " + 字段框(w, 0).text() + " " + tag);
            按钮保存_被单击(w);
        }
        log("done");
    }
    return 0;
}
