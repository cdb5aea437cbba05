#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/grid_model.h"
#include "register/启动窗口.h"
#include "tests/support/accounts_file.h"
#include "tests/support/plain_form.h"
#include "tests/support/recording_error_box.h"
#include "tests/support/second_connection.h"
#include "tests/support/temp_folder.h"

namespace kestrune_test {

// The program's handlers on a display-free grid and edit boxes: the window as the
// handlers reach it, with the grid's cursor event bound.
struct PlainWindow {
    PlainWindow();
    // Puts the cursor on a data cell the way a left click does, raising its event.
    void click(int row, int column);

    platform::grid::GridModel grid{7, 1, 24, 60};
    PlainForm form;
    RecordingErrorBox errors;
    std::unique_ptr<启动窗口> w;
    platform::grid::Listeners::Subscription cursor;
};

// A fresh folder with qd.mdb made from the table's definition, the program's handlers
// on a display-free grid and edit boxes, and the program directory pointing there.
class RegisterTest : public ::testing::Test, protected PlainWindow {
protected:
    RegisterTest();
    ~RegisterTest() override { w.reset(); }  // the window's connection goes before the file

    std::filesystem::path file() const { return dir_ / "qd.mdb"; }
    void createDatabase(const std::string& schema);  // empty: the real definition
    void insertAccounts(int count);                  // numbers 1..count, tagged "a<n>"
    void start();                                    // runs 启动窗口_已创建

    // The grid's data rows as texts, columns 0 to 6.
    std::vector<std::vector<std::string>> gridRows() const;
    // The text of the box of field f.
    std::string box(int field);
    void type(int field, const std::string& text);  // as the person types it
    std::vector<Row> table();                       // every stored account, ordered by number

    TempFolder folder_;
    const std::filesystem::path dir_ = folder_.path();
};

}  // namespace kestrune_test
