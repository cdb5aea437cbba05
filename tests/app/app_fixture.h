#pragma once

#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/second_connection.h"
#include "tests/support/temp_folder.h"

class QWidget;
class QLineEdit;
class QPushButton;
struct 载入的启动窗口;

namespace platform::grid {
class GridWidget;
class GridModel;
}  // namespace platform::grid

namespace kestrune_app_test {

using kestrune_test::Row;

// Runs sql on the file through a connection of its own; the rows it gives, as texts.
std::vector<Row> query(const QString& file, const std::string& sql);

// Puts text into a box as typing does: any text, of any length, non-Latin-1 too, comes in
// as an input method's.
void typeInto(QLineEdit* box, const QString& text);

// Another program's connection holding the file under an exclusive lock while it lives.
class FileLock {
public:
    explicit FileLock(const QString& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    void release();

private:
    std::unique_ptr<kestrune_test::SecondConnection> db_;
};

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

    // As createDatabase, in a file of that text encoding ("UTF-8", "UTF-16le", ...).
    void createEncodedDatabase(int accounts, const std::string& encoding);
    // Field f of the account as the bytes the file holds, in its encoding; null as none.
    Row storedBytes(int number);
    // Stores bytes as the text of field f, taken in the file's encoding unchecked.
    void storeText(int number, int field, const std::string& bytes);

private:
    kestrune_test::TempFolder folder_;
    std::unique_ptr<载入的启动窗口> loaded_;
};

}  // namespace kestrune_app_test
