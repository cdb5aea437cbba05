// The real window on files that other programs left: damage that only a change meets,
// and text columns declared in other tools' words.
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "platform/window/qt_error_box.h"

using kestrune_app_test::Program;
using kestrune_app_test::query;
using kestrune_app_test::Row;
using kestrune_app_test::typeInto;
using platform::window::QtErrorBox;

namespace {

constexpr int kPage = 4096;

void retype(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

std::string single(const QString& file, const std::string& sql) {
    const auto rows = query(file, sql);
    return rows.empty() || rows[0].empty() || !rows[0][0] ? "<none>" : *rows[0][0];
}

// 0xff over page (1-based) of the file.
bool overwritePage(const QString& file, int page) {
    QFile f(file);
    if (page < 1 || !f.open(QIODevice::ReadWrite) || f.size() < qint64(page) * kPage) return false;
    f.seek(qint64(page - 1) * kPage);
    return f.write(QByteArray(kPage, '\xff')) == kPage;
}

// The page that damage goes on: the AUTOINCREMENT counter's, or the first of the free
// pages that the deleted accounts left, which the next change needing room takes.
int pageToDamage(const QString& file, const QString& where) {
    if (where == "sequence")
        return std::stoi(
            single(file, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_sequence'"));
    if (single(file, "PRAGMA freelist_count") == "0") return 0;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray header = f.read(100);
    int trunk = 0;
    for (int i = 32; i < 36; ++i) trunk = trunk * 256 + static_cast<unsigned char>(header[i]);
    return trunk;
}

}  // namespace

class AppDamageTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void noChangeReachesTheFileOnceOneMetItsDamage_data();
    void noChangeReachesTheFileOnceOneMetItsDamage();
    void textColumnsOfOtherToolsReadIntoTheFormAndSaveBack();

private:
    // Starts the window, counting the boxes it shows and dismissing each.
    bool start();

    std::unique_ptr<Program> program_;
    QStringList boxes_;
};

void AppDamageTest::cleanup() {
    QtErrorBox::onShown = nullptr;
    program_.reset();
    boxes_.clear();
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
}

bool AppDamageTest::start() {
    QtErrorBox::onShown = [this](QMessageBox* box) {
        boxes_ << box->text();
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    };
    return program_->start();
}

void AppDamageTest::noChangeReachesTheFileOnceOneMetItsDamage_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("saveFirst");
    QTest::newRow("sequence page, met by an add") << "sequence" << false;
    QTest::newRow("free-list page, met by a save") << "free list" << true;
}

void AppDamageTest::noChangeReachesTheFileOnceOneMetItsDamage() {
    QFETCH(QString, where);
    QFETCH(bool, saveFirst);
    program_ = std::make_unique<Program>();
    program_->createDatabase(400);
    query(program_->file(), "DELETE FROM Vornhal WHERE 编号 BETWEEN 100 AND 250");
    QVERIFY(overwritePage(program_->file(), pageToDamage(program_->file(), where)));
    const QByteArray before = program_->fileBytes();
    QVERIFY(start());
    QCOMPARE(program_->model().行数(), 250);

    if (saveFirst) {
        // Too long for the page the record is on: the save needs new pages.
        program_->clickCell(1, 1);
        typeInto(program_->box("编辑框备注"), QString(5000, 'x'));
        QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);
    } else {
        QTest::mouseClick(program_->button("按钮添加"), Qt::LeftButton);
    }
    QVERIFY(program_->fileBytes() == before);

    // Each of these alone would store on this file: short texts need no new page.
    program_->clickCell(2, 1);
    QCOMPARE(program_->box("编辑框编号")->text(), "2");
    retype(program_->box("编辑框用户名"), "renamed");
    QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);
    QTest::mouseClick(program_->button("按钮添加"), Qt::LeftButton);
    program_->clickCell(3, 1);
    QTest::mouseClick(program_->button("按钮删除"), Qt::LeftButton);

    QCOMPARE(program_->model().行数(), 250);  // the list still reads every account
    QCOMPARE(QString::fromStdString(program_->model().GetCellData(2, 1, 1)), "a2-f1");
    QVERIFY(program_->fileBytes() == before);
    QCOMPARE(single(program_->file(), "SELECT 用户名 FROM Vornhal WHERE 编号 = 2"), "a2-f1");
    QCOMPARE(single(program_->file(), "SELECT count(*) FROM Vornhal"), "249");
    QCOMPARE(boxes_, QStringList());
}

void AppDamageTest::textColumnsOfOtherToolsReadIntoTheFormAndSaveBack() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(2,
                             "CREATE TABLE Vornhal (\"编号\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                             "\"用户名\" NVARCHAR2(5), \"点数\" TEXT, \"购买时间1\" TEXT, "
                             "\"购买时间2\" TEXT, \"购买时间3\" TEXT, \"备注\" CLOB, "
                             "\"手机编号\" VARYING CHARACTER(11), \"邮箱账号\" TEXT, "
                             "\"邮箱密码\" TEXT, \"密码\" TEXT, \"支付密码\" TEXT);");
    query(program_->file(),
          "UPDATE Vornhal SET 备注 = '备注 in a CLOB', 手机编号 = '13900000001' WHERE 编号 = 1");
    QVERIFY(start());

    program_->clickCell(1, 1);
    QCOMPARE(program_->box("编辑框用户名")->text(), "a1-f1");
    QCOMPARE(program_->box("编辑框备注")->text(), "备注 in a CLOB");
    QCOMPARE(program_->box("编辑框手机号")->text(), "13900000001");
    QCOMPARE(QString::fromStdString(program_->model().GetCellData(1, 6, 1)), "备注 in a CLOB");

    // A user name one character over its declared five is refused; the rest is stored.
    retype(program_->box("编辑框用户名"), "abcdef");
    typeInto(program_->box("编辑框备注"), "改过的备注");
    retype(program_->box("编辑框手机号"), "13900000002");
    QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);
    const auto stored = [&] {
        return query(program_->file(),
                     "SELECT 用户名, 备注, typeof(备注), 手机编号 FROM Vornhal WHERE 编号 = 1")[0];
    };
    QCOMPARE(stored(), (Row{"a1-f1", "改过的备注", "text", "13900000002"}));

    retype(program_->box("编辑框用户名"), "abcde");
    QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton);
    QCOMPARE(stored(), (Row{"abcde", "改过的备注", "text", "13900000002"}));
    QCOMPARE(QString::fromStdString(program_->model().GetCellData(1, 1, 1)), "abcde");
    QCOMPARE(boxes_, QStringList());
}

QTEST_MAIN(AppDamageTest)
#include "app_damage_test.moc"
