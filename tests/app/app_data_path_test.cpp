// Texts on their way from the file through the grid and the real line edits and back:
// what nobody edited is stored again byte for byte, whatever its length or bytes.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app_fixture.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "platform/window/qt_error_box.h"
#include "register/框表.h"

using kestrune_app_test::FileLock;
using kestrune_app_test::Program;
using kestrune_app_test::Row;
using kestrune_app_test::typeInto;
using platform::window::QtErrorBox;

// Lets test columns and QFETCH carry std::string, so bytes that are not valid UTF-8 reach a test
// without passing through a QString.
Q_DECLARE_METATYPE(std::string)

namespace {

// Appends whole pieces, so no character is cut and the result may overshoot: the 13-byte piece
// used for 1 MB gives 80,660 copies, 1,048,580 bytes for the 1,048,576 asked. The piece must not
// be empty, or the loop would not end.
std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += piece;
    return text;
}

// Keeps a null apart from an empty text, which gives an empty string, and makes a mismatch in
// unprintable bytes readable in the test log.
QByteArray hex(const std::optional<std::string>& bytes) {
    return bytes ? QByteArray::fromStdString(*bytes).toHex() : QByteArray("null");
}

// UTF-16LE bytes of the code units given.
std::string utf16le(std::initializer_list<char16_t> units) {
    // Takes code units rather than characters, so a lone surrogate can be written. The low byte
    // goes first: 0xD800 becomes 00 D8.
    std::string bytes;
    for (char16_t u : units) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8);
    }
    return bytes;
}

}  // namespace

// Drives the started program through clicks and keys and compares the file before and after.
// QtTest runs the private slots as tests, and a slot whose name ends in _data supplies the rows
// for the slot named without it. The tests share only program_, which each creates anew.
class AppDataPathTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void longTextsShowWholeAndGoBackWhole_data();
    void longTextsShowWholeAndGoBackWhole();
    void aLongTypedTextIsStoredWhole();
    void typedTextsReachTheFileWhole_data();
    void typedTextsReachTheFileWhole();
    void uneditedBoxesGiveBackTheirBytes_data();
    void uneditedBoxesGiveBackTheirBytes();
    void anEditedBoxStoresWhatWasTyped();
    void saveAfterALockedReloadKeepsTheFieldsItCouldNotRead();

private:
    // A started window on three accounts, the second holding bytes in field.
    void startWith(int field, const std::string& bytes, const std::string& encoding = "UTF-8");
    void save() { QTest::mouseClick(program_->button("按钮保存"), Qt::LeftButton); }

    std::unique_ptr<Program> program_;
};

// QtTest runs this after every test and every data row, failed ones included. The hook goes first
// because it can hold references to locals of the test that just ended; after the program,
// whatever top-level widgets are left are deleted too.
void AppDataPathTest::cleanup() {
    QtErrorBox::onShown = nullptr;
    program_.reset();
    for (QWidget* w : QApplication::topLevelWidgets()) delete w;
}

// The bytes go into the file before the window starts, because the window reads its list on
// creation. Account 2 has neighbours, so a test can move off its row and come back.
void AppDataPathTest::startWith(int field, const std::string& bytes, const std::string& encoding) {
    program_ = std::make_unique<Program>();
    program_->createEncodedDatabase(3, encoding);
    program_->storeText(2, field, bytes);
    QVERIFY(program_->start());
}

// The fields cover both ways into the form: 1 is filled from a grid cell, while 6, 7 and 11 are
// read from the record. A QLineEdit takes 32,767 characters by default, which 40,000 exceeds.
void AppDataPathTest::longTextsShowWholeAndGoBackWhole_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<std::string>("text");
    const std::string wide = repeated("账户ab😀 ", 1u << 20);
    QTest::newRow("40,000-character remark") << 6 << std::string(40000, 'r');
    QTest::newRow("40,000-character phone number") << 7 << repeated("1390", 40000);
    QTest::newRow("40,000-character user name, from the grid") << 1 << std::string(40000, 'u');
    QTest::newRow("1 MB remark") << 6 << wide;
    QTest::newRow("1 MB payment password") << 11 << wide;
}

// Saves the account twice, once with its box merely shown and once after the box has had the
// focus, and expects the stored bytes to be the same both times.
void AppDataPathTest::longTextsShowWholeAndGoBackWhole() {
    QFETCH(int, field);
    QFETCH(std::string, text);
    startWith(field, text);
    const Row before = program_->storedBytes(2);
    QCOMPARE(before[field], text);
    const QString whole = QString::fromStdString(text);

    QLineEdit* box = program_->box(框表[field].name);
    // Laying a megabyte out costs seconds under valgrind: the looks are compared on the
    // shorter texts, which take the same road.
    const bool compareLooks = whole.size() < 100000;
    program_->clickCell(2, 1);
    if (compareLooks) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_End);
        box->repaint();  // scrolled to the far end
        program_->clickCell(1, 1);
        // Leaving the row and coming back fills the box again, so the comparison below starts from
        // a fresh show and not from the scrolled end.
        program_->clickCell(2, 1);
    }
    // The grid has columns for fields 0 to 6 only, so later fields have no cell to compare.
    if (field <= 6) QVERIFY(program_->model().GetCellData(2, field, 1) == text);
    if (compareLooks) {
        // It shows what a line edit holding the whole text shows.
        QLineEdit plain(box->parentWidget());
        // The reference must share size, alignment and length limit with the real box, and have
        // its cursor at the start, for the two pictures to be comparable.
        plain.setGeometry(box->geometry());
        plain.setAlignment(box->alignment());
        plain.setMaxLength(box->maxLength());
        plain.setText(whole);
        plain.setCursorPosition(0);
        QCOMPARE(box->grab().toImage(), plain.grab().toImage());
    }

    save();
    QVERIFY(program_->storedBytes(2) == before);
    // The person who turns to the box finds all of it there.
    box->setFocus();
    // The focus must bring the whole text without moving the cursor or marking an edit that the
    // next save would store.
    QCOMPARE(box->text(), whole);
    QCOMPARE(box->cursorPosition(), 0);
    save();
    QVERIFY(program_->storedBytes(2) == before);

    // The grid shows the long text as it shows a start of it that overfills the cell.
    if (field > 6) return;
    const QImage withWhole = program_->grid()->viewport()->grab().toImage();
    // The 60 counts UTF-16 units. In the 1 MB text a piece has 7, so the cut falls after eight
    // pieces and four more units, just before an emoji and not inside its surrogate pair.
    program_->model().SetCellData(2, field, 1, whole.left(60).toStdString());
    QCOMPARE(program_->grid()->viewport()->grab().toImage(), withWhole);
}

void AppDataPathTest::aLongTypedTextIsStoredWhole() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(2);
    QVERIFY(program_->start());
    program_->clickCell(1, 1);
    // The last character differs from the rest, so a text cut anywhere before its end cannot
    // compare equal.
    const QString typed = QString(40000, QChar('7')) + QStringLiteral("号");
    typeInto(program_->box("编辑框手机号"), typed);
    save();
    QCOMPARE(QString::fromStdString(program_->table()[0][7].value()), typed);
}

void AppDataPathTest::typedTextsReachTheFileWhole_data() {
    QTest::addColumn<int>("field");  // 0: every box
    QTest::addColumn<QString>("text");
    QTest::newRow("Chinese") << 0 << QStringLiteral("张三 李四，备注：「测试」《账户》");
    QTest::newRow("emoji") << 0 << QStringLiteral("😀👍🏽👨‍👩‍👧 🇨🇳 é");
    QTest::newRow("quotes and SQL")
        << 0 << QStringLiteral("O'Brien \"q\" '); DROP TABLE Vornhal; -- ?1 :a %s \\ ' OR '1'='1");
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, \x01
    // followed by c would be read as one escape.
    QTest::newRow("control characters") << 0
                                        << QStringLiteral(
                                               "a\tb\x01"
                                               "c\x7f"
                                               "d\re\nf\r\n\x1b[0m");
    QTest::newRow("number-, date- and null-like")
        << 0 << QStringLiteral(" 007 1.50 2009-03-05 NULL");
    QTest::newRow("1 MB remark") << 6 << QString::fromStdString(repeated("账户ab😀 ", 1u << 20));
}

// Types the text, saves, and then follows it through the file, the grid cells and a newly filled
// form.
void AppDataPathTest::typedTextsReachTheFileWhole() {
    QFETCH(int, field);
    QFETCH(QString, text);
    program_ = std::make_unique<Program>();
    program_->createDatabase(2);
    QVERIFY(program_->start());
    program_->clickCell(2, 1);
    // Field 0 stands for boxes 1 to 11; the number box is left out, being read-only and the key of
    // the save.
    const int first = field == 0 ? 1 : field, last = field == 0 ? 11 : field;
    for (int f = first; f <= last; ++f) typeInto(program_->box(框表[f].name), text);
    save();

    const std::string utf8 = text.toStdString();
    const Row stored = program_->storedBytes(2);
    for (int f = first; f <= last; ++f) QVERIFY2(stored[f] == utf8, 框表[f].name);
    // Stops at field 6, the last with a column; for a row that names field 6 alone, the loop runs
    // just once.
    for (int f = first; f <= std::min(last, 6); ++f)
        QVERIFY(program_->model().GetCellData(2, f, 1) == utf8);
    program_->clickCell(1, 1);
    // Coming back from another row fills the boxes anew, so the check does not merely read what
    // was typed.
    program_->clickCell(2, 2);
    for (int f = first; f <= last; ++f) {
        program_->box(框表[f].name)->setFocus();
        QCOMPARE(program_->box(框表[f].name)->text(), text);
    }
}

// Each row holds bytes that a change of encoding, line ends, spaces or normal form would alter, so
// a save that rebuilt them from the displayed text could store something else.
void AppDataPathTest::uneditedBoxesGiveBackTheirBytes_data() {
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("field");
    QTest::addColumn<std::string>("bytes");
    auto utf8 = [](const char* name, int field, std::string bytes) {
        QTest::newRow(name) << QStringLiteral("UTF-8") << field << std::move(bytes);
    };
    utf8("GBK bytes in the remark", 6, "\xD5\xC5\xC8\xFD \xC0\xEE\xCB\xC4");
    utf8("GBK bytes in the user name, from the grid", 1, "\xD5\xC5\xC8\xFD");
    utf8("CESU-8 surrogates in the phone number", 7, "\xED\xA0\xBD\xED\xB8\x80");
    utf8("overlong slash in the points", 2,
         "a\xC0\xAF"
         "b");
    utf8("truncated sequence at the end", 9, "pw\xE8\xB4");
    utf8("lone continuation byte", 5, "\x80x");
    // The length is given because a plain literal would end at the NUL: 4 bytes, the NUL and 3
    // more make 8.
    utf8("NUL inside the mail account", 8, std::string("mail\0box", 8));
    utf8("NUL inside the user name, from the grid", 1, std::string("us\0er", 5));
    utf8("CR LF and a lone CR in the remark", 6, "line 1\r\nline 2\rline 3\n");
    utf8("tabs in purchase time 1", 3, "\t2009-03-05\t10:20\t");
    utf8("leading byte order mark in the password", 10, "\xEF\xBB\xBFsecret");
    utf8("leading byte order mark in purchase time 2, from the grid", 4,
         "\xEF\xBB\xBF"
         "2010");
    utf8("leading and trailing spaces", 11, "  pay  ");
    utf8("decomposed accent, not normalised", 1, "e\xCC\x81 \xE2\x84\xAB");
    utf8("line and paragraph separators", 9,
         "a\xE2\x80\xA8"
         "b\xE2\x80\xA9"
         "c");
    // These need a UTF-16 file, where a text is stored as code units and a surrogate can stand
    // without its partner.
    QTest::newRow("lone high surrogate in a UTF-16 file")
        << QStringLiteral("UTF-16le") << 6 << utf16le({u'a', 0xD800, u'b'});
    QTest::newRow("lone low surrogate at the end of a UTF-16 file")
        << QStringLiteral("UTF-16le") << 10 << utf16le({u'p', u'w', 0xDC00});
}

void AppDataPathTest::uneditedBoxesGiveBackTheirBytes() {
    QFETCH(QString, encoding);
    QFETCH(int, field);
    QFETCH(std::string, bytes);
    startWith(field, bytes, encoding.toStdString());
    const Row before = program_->storedBytes(2);
    // Confirms that the file holds the intended bytes; otherwise the later comparisons could pass
    // on a text that was altered while being stored.
    QCOMPARE(hex(before[field]), hex(bytes));

    program_->clickCell(2, 3);
    // The box must show something, so that the unchanged file is not just the result of a box left
    // blank.
    QVERIFY(!program_->box(框表[field].name)->text().isEmpty());
    save();
    QVERIFY(program_->storedBytes(2) == before);
    // Shown again from the re-read list, and saved once more.
    program_->clickCell(1, 1);
    program_->clickCell(2, 1);
    // The first save refreshed the list, so this one checks the bytes after a second trip through
    // grid and form.
    save();
    QVERIFY(program_->storedBytes(2) == before);
}

// The counterpart of the unedited case: one typed character makes the box's displayed text the
// value to store, and the original bytes are given up.
void AppDataPathTest::anEditedBoxStoresWhatWasTyped() {
    startWith(6, "\xD5\xC5\xC8\xFD");
    program_->clickCell(2, 1);
    QLineEdit* remark = program_->box("编辑框备注");
    const QString shown = remark->text();
    remark->setFocus();
    QTest::keyClick(remark, Qt::Key_End);
    QTest::keyClicks(remark, "x");
    typeInto(program_->box("编辑框用户名"), QStringLiteral("张三"));
    save();

    const Row stored = program_->table()[1];
    QCOMPARE(QString::fromStdString(stored[6].value()), shown + "x");
    QCOMPARE(QString::fromStdString(stored[1].value()), QStringLiteral("张三"));
    // A field nobody typed in keeps its text while its neighbours change.
    QCOMPARE(stored[7].value(), std::string("a2-f7"));
}

// Follows a form filled while the list has no records behind its rows: an untouched save must
// change nothing, typed boxes must be stored, and the refresh after that save must make every
// field readable again.
void AppDataPathTest::saveAfterALockedReloadKeepsTheFieldsItCouldNotRead() {
    program_ = std::make_unique<Program>();
    program_->createDatabase(3);
    QVERIFY(program_->start());
    // The NUL makes field 9 a text whose loss or shortening shows in the byte comparison; 4 bytes,
    // the NUL and 2 more make 7.
    program_->storeText(2, 9, std::string("mail\0pw", 7));
    const auto before = program_->table();
    const Row bytesBefore = program_->storedBytes(2);

    QStringList boxes;
    QtErrorBox::onShown = [&](QMessageBox* box) {
        boxes << box->text();
        // The zero timer delays the click until the event loop runs, after this hook has returned.
        // With the box as its context, the click is dropped if the box is gone by then.
        QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
    };
    // Held by pointer so that the lock can be released in the middle of the test, once the reload
    // has failed.
    auto lock = std::make_unique<FileLock>(program_->file());
    QTest::mouseClick(program_->button("按钮读取全部"), Qt::LeftButton);
    QCOMPARE(boxes, QStringList{"database is locked"});
    lock.reset();

    // The rows stay without records: the form shows the row's cells and nothing of 6 to 11.
    program_->clickCell(2, 1);
    QCOMPARE(program_->box("编辑框编号")->text(), "2");
    QCOMPARE(program_->box("编辑框用户名")->text(), "a2-f1");
    // Fields 6 to 11 come from the record, so their reads fail and leave the boxes empty and
    // flagged as unread.
    for (int f = 6; f <= 11; ++f) QCOMPARE(program_->box(框表[f].name)->text(), QString());
    save();
    QCOMPARE(boxes.size(), 1);
    // The save writes fields 1 to 5 back as the cells gave them and skips the flagged empty boxes,
    // which would otherwise wipe six fields.
    QVERIFY(program_->storedBytes(2) == bytesBefore);
    QCOMPARE(program_->table(), before);

    // Typing makes a box the account's again; typing that ends where it began does not.
    QTest::keyClicks(program_->box("编辑框手机号"), "13900000009");
    typeInto(program_->box("编辑框备注"), QStringLiteral("新备注"));
    QLineEdit* mail = program_->box("编辑框邮箱账号");
    // After the backspace the box is empty again and counts as unmodified, so field 8 must survive
    // the save.
    QTest::keyClicks(mail, "x");
    QTest::keyClick(mail, Qt::Key_Backspace);
    typeInto(program_->box("编辑框用户名"), QStringLiteral("renamed"));
    save();
    // Starts from the old row and changes just the three typed fields, so the comparison also
    // proves that the other nine were kept.
    Row expected = before[1];
    expected[1] = "renamed";
    expected[6] = "新备注";
    expected[7] = "13900000009";
    QCOMPARE(program_->table()[1], expected);
    QCOMPARE(program_->storedBytes(2)[9], bytesBefore[9]);

    // The save's re-read gave the rows their records again: a show reads every field.
    program_->clickCell(2, 2);
    QCOMPARE(program_->box("编辑框邮箱账号")->text(), "a2-f8");
    QCOMPARE(program_->box("编辑框备注")->text(), QStringLiteral("新备注"));
    program_->box("编辑框邮箱账号")->clear();
    save();
    // With field 8 read successfully its flag is off, so an emptied box is now written, and the
    // field is stored as null.
    QVERIFY(!program_->table()[1][8].has_value());
}

// Supplies a main with the QApplication that widgets need. The moc include has to follow because
// the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(AppDataPathTest)
#include "app_data_path_test.moc"
