// The list's cost: 刷新表格 into a grid with no view, and into the grid widget shown
// offscreen at the window's size (bench_db measures the record set alone).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "paint_watch.h"
#include "platform/core/program_directory.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "register/启动窗口.h"
#include "register/处理程序.h"
#include "tests/support/accounts_file.h"
#include "tests/support/plain_form.h"
#include "tests/support/recording_error_box.h"
#include "tests/support/temp_folder.h"

namespace {

// One folder for the run, one qd.mdb per size inside it, built on first use.
class AccountFiles {
public:
    // The folder whose qd.mdb holds count accounts.
    std::string folder(int count) {
        const auto dir = root_.path() / std::to_string(count);
        if (!std::filesystem::exists(dir / "qd.mdb")) {
            std::filesystem::create_directories(dir);
            kestrune_test::writeAccountsFile(dir / "qd.mdb", count);
        }
        return dir.string();
    }

private:
    kestrune_test::TempFolder root_;
};

AccountFiles* files = nullptr;

// The window's handlers on display-free edit boxes, created as the program creates them:
// columns set, qd.mdb opened and listed once.
struct ListWindow {
    explicit ListWindow(const std::string& folder) {
        window = std::make_unique<启动窗口>(grid, form.finder(), errors);
        platform::setProgramDirectory(folder);
        启动窗口_已创建(*window);
    }
    // Empty when the first listing showed every account; otherwise what went wrong.
    std::string fault(int accounts) const {
        if (!errors.texts.empty()) return "error box: " + errors.texts.front();
        if (grid.行数() != accounts + 1)
            return "the list has " + std::to_string(grid.行数()) + " rows";
        return {};
    }

    platform::grid::GridModel grid{7, 1, 24, 60};
    kestrune_test::PlainForm form;
    kestrune_test::RecordingErrorBox errors;
    std::unique_ptr<启动窗口> window;
};

// range(1): 1 lists into an emptied grid (the first listing), 0 over the list already
// shown (a re-listing after a save, add or delete).
bool emptiedFirst(const benchmark::State& state) { return state.range(1) != 0; }

void BM_ListIntoModel(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    ListWindow list(files->folder(accounts));
    if (const auto fault = list.fault(accounts); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    list.grid.SetViewportSize(696, 232);
    for (auto _ : state) {
        if (emptiedFirst(state)) {
            state.PauseTiming();
            list.grid.行数(1);
            state.ResumeTiming();
        }
        刷新表格(*list.window);
    }
    if (const auto fault = list.fault(accounts); !fault.empty()) state.SkipWithError(fault.c_str());
    state.SetItemsProcessed(state.iterations() * accounts);
}

void BM_ListIntoWidget(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    ListWindow list(files->folder(accounts));
    if (const auto fault = list.fault(accounts); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    platform::grid::GridWidget widget(list.grid);
    kestrune_bench::PaintWatch counter;
    widget.viewport()->installEventFilter(&counter);
    widget.resize(696, 232);
    widget.show();
    QCoreApplication::processEvents();

    long unpainted = 0;
    for (auto _ : state) {
        if (emptiedFirst(state)) {
            state.PauseTiming();
            list.grid.行数(1);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
        const long before = counter.count;
        刷新表格(*list.window);
        QCoreApplication::processEvents();
        if (counter.count == before) ++unpainted;
    }
    if (unpainted > 0)
        state.SkipWithError((std::to_string(unpainted) + " runs were not painted").c_str());
    else if (const auto fault = list.fault(accounts); !fault.empty())
        state.SkipWithError(fault.c_str());
    state.SetItemsProcessed(state.iterations() * accounts);
}

BENCHMARK(BM_ListIntoModel)
    ->ArgsProduct({{1000, 100000}, {1, 0}})
    ->ArgNames({"accounts", "emptied"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListIntoWidget)
    ->ArgsProduct({{1000, 100000}, {1, 0}})
    ->ArgNames({"accounts", "emptied"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    AccountFiles accountFiles;
    files = &accountFiles;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    files = nullptr;
    return 0;
}
