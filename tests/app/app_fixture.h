#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QWidget;
class QLineEdit;
class QPushButton;
struct 载入的启动窗口;

namespace platform::grid {
class GridWidget;
class GridModel;
}  // namespace platform::grid

namespace kestrune_app_test {

using Row = std::vector<std::optional<std::string>>;

// Runs sql on the file through a connection of its own; the rows it gives, as texts.
std::vector<Row> query(const QString& file, const std::string& sql);

// The real window on a qd.mdb in a fresh folder.
class Program {
public:
    Program();
    ~Program();

    QString file() const;
    void createDatabase(int accounts);  // numbers 1..n, fields "a<n>-f<f>"
    // The same accounts in a table made by schema.
    void createDatabase(int accounts, const std::string& schema);
    QByteArray fileBytes() const;  // empty when there is no file
    // Builds the window and starts it; false when it did not come up active.
    bool start();

    QWidget* window();
    platform::grid::GridWidget* grid();
    platform::grid::GridModel& model();
    QLineEdit* box(const char* name);
    QPushButton* button(const char* name);
    // The point of a cell in the grid's viewport, scrolled into view.
    QPoint cellPoint(int row, int column);
    void clickCell(int row, int column, bool right = false);
    std::vector<Row> table();

private:
    struct Folder;
    std::unique_ptr<Folder> folder_;
    std::unique_ptr<载入的启动窗口> loaded_;
};

}  // namespace kestrune_app_test
