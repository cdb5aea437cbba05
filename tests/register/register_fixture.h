#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/edit_box.h"
#include "platform/core/error_box.h"
#include "platform/grid/grid_model.h"
#include "register/启动窗口.h"

struct sqlite3;

namespace kestrune_test {

using Row = std::vector<std::optional<std::string>>;

// A second connection to a database file, as another program would hold it.
class Peer {
public:
    explicit Peer(const std::filesystem::path& file);
    ~Peer();
    void exec(const std::string& sql);
    // Every row of the query, each column as text or null.
    std::vector<Row> rows(const std::string& sql);

private:
    sqlite3* db_ = nullptr;
};

// Records every error box; during, when set, runs while a box is up.
class RecordingErrorBox : public platform::ErrorBox {
public:
    void show(const std::string& text) override;
    std::vector<std::string> texts;
    std::function<void()> during;
};

// An account with its twelve fields; fields 1 to 11 as inserted.
Row account(int number, const std::string& tag);

// A fresh folder with qd.mdb made from the table's definition, the program's handlers
// on a display-free grid and edit boxes, and the program directory pointing there.
class RegisterTest : public ::testing::Test {
protected:
    RegisterTest();
    ~RegisterTest() override;

    std::filesystem::path file() const { return dir_ / "qd.mdb"; }
    void createDatabase(const std::string& schema);  // empty: the real definition
    void insertAccounts(int count);                  // numbers 1..count, tagged "a<n>"
    void start();                                    // runs 启动窗口_已创建

    // The grid's data rows as texts, columns 0 to 6.
    std::vector<std::vector<std::string>> gridRows() const;
    // Puts the cursor on a data cell the way a left click does, raising its event.
    void click(int row, int column);
    // The text of the box of field f.
    std::string box(int field);
    void type(int field, const std::string& text);  // as the person types it
    std::vector<Row> table();                       // every stored account, ordered by number

    std::filesystem::path dir_;
    platform::grid::GridModel grid{7, 1, 24, 60};
    std::array<platform::PlainEditBox, 12> boxes;
    RecordingErrorBox errors;
    std::unique_ptr<启动窗口> w;
    platform::grid::Listeners::Subscription cursor_;
};

}  // namespace kestrune_test
