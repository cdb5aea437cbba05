#include "register_fixture.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/program_directory.h"
#include "register/处理程序.h"

namespace kestrune_test {

Peer::Peer(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("peer cannot open " + file.string());
}

Peer::~Peer() { sqlite3_close(db_); }

void Peer::exec(const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(sql + ": " + text);
    }
}

std::vector<Row> Peer::rows(const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sql + ": " + sqlite3_errmsg(db_));
    std::vector<Row> result;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row row;
        for (int c = 0; c < sqlite3_column_count(statement); ++c) {
            if (sqlite3_column_type(statement, c) == SQLITE_NULL)
                row.push_back(std::nullopt);
            else
                row.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
        }
        result.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return result;
}

void RecordingErrorBox::show(const std::string& text) {
    texts.push_back(text);
    if (during) {
        auto run = std::move(during);  // one nested run per box
        run();
    }
}

Row account(int number, const std::string& tag) {
    Row row{std::to_string(number)};
    for (int f = 1; f <= 11; ++f) row.push_back(tag + "-f" + std::to_string(f));
    return row;
}

RegisterTest::RegisterTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
    dir_ = pattern;
    platform::setProgramDirectory(dir_.string());
    账户表单 form{};
    form.编辑框编号 = &boxes[0];
    form.编辑框用户名 = &boxes[1];
    form.编辑框点数 = &boxes[2];
    form.编辑框时间1 = &boxes[3];
    form.编辑框时间2 = &boxes[4];
    form.编辑框时间3 = &boxes[5];
    form.编辑框备注 = &boxes[6];
    form.编辑框手机号 = &boxes[7];
    form.编辑框邮箱账号 = &boxes[8];
    form.编辑框邮箱密码 = &boxes[9];
    form.编辑框密码 = &boxes[10];
    form.编辑框支付密码 = &boxes[11];
    w = std::make_unique<启动窗口>(grid, form, errors);
    grid.SetViewportSize(696, 232);
    cursor_ = grid.onCursorChanged([this] { 高级表格1_光标位置改变(*w); });
}

RegisterTest::~RegisterTest() {
    w.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
}

void RegisterTest::createDatabase(const std::string& schema) {
    std::string sql = schema;
    if (sql.empty()) {
        std::ifstream in(KESTRUNE_SCHEMA);
        std::ostringstream all;
        all << in.rdbuf();
        sql = all.str();
    }
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error("schema: " + sql);
}

void RegisterTest::insertAccounts(int count) {
    Peer peer(file());
    peer.exec("BEGIN");
    for (int n = 1; n <= count; ++n) {
        std::string sql = "INSERT INTO Vornhal VALUES (" + std::to_string(n);
        const Row row = account(n, "a" + std::to_string(n));
        for (std::size_t f = 1; f < row.size(); ++f) sql += ",'" + *row[f] + "'";
        peer.exec(sql + ")");
    }
    peer.exec("COMMIT");
}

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

void RegisterTest::click(int row, int column) {
    grid.EnsureVisible(row, column);
    const auto cell = grid.CellRect(row, column);
    ASSERT_TRUE(cell.has_value()) << "row " << row << " column " << column << " is not on screen";
    const int x = cell->x + cell->width / 2;
    const int y = cell->y + cell->height / 2;
    grid.MousePress(x, y, platform::grid::MouseButton::Left);
    grid.MouseRelease(x, y, platform::grid::MouseButton::Left);
}

std::string RegisterTest::box(int field) { return boxes[static_cast<std::size_t>(field)].text(); }

void RegisterTest::type(int field, const std::string& text) {
    boxes[static_cast<std::size_t>(field)].type(text);
}

std::vector<Row> RegisterTest::table() {
    return Peer(file()).rows("SELECT * FROM Vornhal ORDER BY 编号");
}

}  // namespace kestrune_test
