// The click that shows an account whose field holds a long text, through the real window
// offscreen: from the press on a cell of its row to the window painted again. Prints the
// median and range of the runs for each field length; the first argument sets the runs.
#include <sqlite3.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/program_directory.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "platform/window/qt_error_box.h"
#include "register/载入启动窗口.h"
#include "tests/support/accounts_file.h"
#include "tests/support/second_connection.h"
#include "tests/support/temp_folder.h"

namespace {

int runs = 21;  // the first argument, if any

void storeLongText(const std::filesystem::path& file, const char* column, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += "账户ab😀 ";
    const kestrune_test::SecondConnection db(file);
    sqlite3_stmt* st = nullptr;
    const std::string sql = std::string("UPDATE Vornhal SET ") + column + " = ? WHERE 编号 = 2";
    sqlite3_prepare_v2(db.handle(), sql.c_str(), -1, &st, nullptr);
    sqlite3_bind_text64(st, 1, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    const bool stored = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!stored) throw std::runtime_error("cannot store the long text");
}

void click(platform::grid::GridWidget& grid, int row) {
    const auto cell = grid.model().CellRect(row, 1);
    if (!cell) throw std::runtime_error("cell not on screen");
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                      QPoint(cell->x + cell->width / 2, cell->y + cell->height / 2));
}

// Milliseconds of each click that shows account 2, after one that shows account 1.
std::vector<double> timeClicks(const std::string& folder) {
    platform::setProgramDirectory(folder);
    auto loaded = 载入启动窗口();
    if (!loaded) throw std::runtime_error("no window");
    loaded->host->start();
    QWidget* window = loaded->host->window();
    auto* grid = qobject_cast<platform::grid::GridWidget*>(loaded->host->widget("高级表格1"));
    if (!QTest::qWaitForWindowExposed(window) || grid == nullptr)
        throw std::runtime_error("window not shown");
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        click(*grid, 1);
        window->repaint();
        QElapsedTimer timer;
        timer.start();
        click(*grid, 2);
        window->repaint();
        ms.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
    platform::window::QtErrorBox::onShown = [](auto*) { std::abort(); };
    const kestrune_test::TempFolder root;

    struct Case {
        const char* name;
        const char* column;
        std::size_t bytes;
    };
    for (const Case& c : {Case{"short fields", "备注", 0}, Case{"1 MB remark", "备注", 1u << 20},
                          Case{"1 MB phone number", "手机编号", 1u << 20}}) {
        const auto folder = root.path() / c.name;
        std::filesystem::create_directories(folder);
        kestrune_test::writeAccountsFile(folder / "qd.mdb", 3);
        if (c.bytes > 0) storeLongText(folder / "qd.mdb", c.column, c.bytes);
        auto ms = timeClicks(folder.string());
        std::sort(ms.begin(), ms.end());
        std::printf("%-18s median %7.1f ms  (min %.1f, max %.1f, %d clicks)\n", c.name,
                    ms[ms.size() / 2], ms.front(), ms.back(), runs);
    }
    return 0;
}
