// The widget on the offscreen platform: real clicks and keys reach the model's rules,
// Tab stays in the grid, and a long list paints fast.
#include "platform/grid/grid_widget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <string>

#include "platform/grid/grid_model.h"

using platform::grid::GridModel;
using platform::grid::GridWidget;

namespace {

const char* const kHeaders[7] = {"编号",          "    用户名",    "点数",    "    购买时间1",
                                 "    购买时间2", "    购买时间3", "    备注"};
const int kWidths[7] = {50, 160, 50, 120, 120, 120, 60};

}  // namespace

// QtTest runs each private slot as a test between init() and cleanup(), and feeds it the rows of
// the slot with the same name plus _data. Mouse input goes to the grid's viewport and keys to the
// grid itself, and the results are read mainly from the model behind it.
class GridWidgetTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<GridModel> model_;
    // Owns the line edits and the grid as their Qt parent, so these pointers all end with it.
    QWidget* window_ = nullptr;
    QLineEdit* before_ = nullptr;
    QLineEdit* after_ = nullptr;
    GridWidget* grid_ = nullptr;
    int events_ = 0;
    platform::grid::Listeners::Subscription cursorChanged_;

    // Texts are ten times the row plus the column: cell (1,2) holds "12".
    void fill(int rows) {
        model_->行数(rows);
        for (int r = 1; r < rows; ++r)
            for (int c = 0; c < 7; ++c) model_->SetCellData(r, c, 1, std::to_string(r * 10 + c));
    }
    // Uses the model's own rectangle, so it stays right after scrolling or resizing. A cell that
    // is out of view gives (-1, -1), a point outside the viewport.
    QPoint centreOf(int row, int column) {
        auto cell = model_->CellRect(row, column);
        if (!cell) return {-1, -1};
        return {cell->x + cell->width / 2, cell->y + cell->height / 2};
    }
    void click(int row, int column, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseClick(grid_->viewport(), button, {}, centreOf(row, column));
    }
    std::pair<int, int> cursor() const { return {model_->取光标行号(), model_->取光标列号()}; }

private slots:
    void init() {
        model_ = std::make_unique<GridModel>(7, 1, 24, 60);
        for (int c = 0; c < 7; ++c) {
            model_->SetCellData(0, c, 1, kHeaders[c]);
            model_->SetColumnWidth(c, kWidths[c]);
        }
        events_ = 0;
        // From the second test on, this replaces a subscription whose model cleanup() has already
        // destroyed, which a subscription allows.
        cursorChanged_ = model_->onCursorChanged([this] { ++events_; });
        window_ = new QWidget;
        window_->resize(800, 400);
        before_ = new QLineEdit(window_);
        before_->setGeometry(742, 10, 50, 20);
        grid_ = new GridWidget(*model_, window_);
        grid_->setGeometry(32, 32, 696, 232);
        after_ = new QLineEdit(window_);
        after_->setGeometry(742, 300, 50, 20);
        // The grid sits between two line edits, so a Tab that escaped it would have somewhere to
        // go, and Backtab has before_ to return to.
        QWidget::setTabOrder(before_, grid_);
        QWidget::setTabOrder(grid_, after_);
        window_->show();
        window_->activateWindow();
        // A widget gets the keyboard focus only in an active window, so this must come before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(window_));
        grid_->setFocus();
        QTRY_VERIFY(grid_->hasFocus());
    }
    void cleanup() {
        // The window goes first and takes the grid with it, because the grid works on the model
        // until it is destroyed.
        delete window_;
        window_ = nullptr;
        model_.reset();
    }

    // The button travels through the table as an int and is turned back into a Qt::MouseButton for
    // the click. Right clicks move the cursor to the same cells as left clicks but expect no
    // event.
    void clicksMoveTheCursorAndRaise_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("cursorRow");
        QTest::addColumn<int>("cursorColumn");
        QTest::addColumn<int>("events");
        QTest::newRow("data cell") << 3 << 2 << int(Qt::LeftButton) << 3 << 2 << 1;
        QTest::newRow("column header") << 0 << 4 << int(Qt::LeftButton) << 1 << 4 << 1;
        QTest::newRow("row header") << 5 << 0 << int(Qt::LeftButton) << 5 << 1 << 1;
        QTest::newRow("corner") << 0 << 0 << int(Qt::LeftButton) << 1 << 1 << 1;
        QTest::newRow("right on a data cell") << 3 << 2 << int(Qt::RightButton) << 3 << 2 << 0;
        QTest::newRow("right on a header") << 0 << 4 << int(Qt::RightButton) << 1 << 4 << 0;
    }
    void clicksMoveTheCursorAndRaise() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, button);
        QFETCH(int, cursorRow);
        QFETCH(int, cursorColumn);
        QFETCH(int, events);
        fill(11);
        click(row, column, Qt::MouseButton(button));
        QCOMPARE(cursor(), std::make_pair(cursorRow, cursorColumn));
        QCOMPARE(events_, events);
    }

    // The grid still has just the header row from init(), so the click has no data cell to move
    // to, yet the event is raised.
    void headerClickOnAnEmptyGridRaisesWithoutCursor() {
        click(0, 3);
        QCOMPARE(cursor(), std::make_pair(-1, -1));
        QCOMPARE(events_, 1);
    }

    // The four events are the click, Down, Ctrl+End and Home; the first Down finds no cursor and
    // adds none. Home without Ctrl stays in row 10.
    void keysMoveTheCursor() {
        fill(11);
        QTest::keyClick(grid_, Qt::Key_Down);
        QCOMPARE(events_, 0);  // no cursor yet
        click(2, 3);
        QTest::keyClick(grid_, Qt::Key_Down);
        QCOMPARE(cursor(), std::make_pair(3, 3));
        QTest::keyClick(grid_, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(cursor(), std::make_pair(10, 6));
        QTest::keyClick(grid_, Qt::Key_Home);
        QCOMPARE(cursor(), std::make_pair(10, 1));
        QCOMPARE(events_, 4);
    }

    // Three events: the click, the Tab from (1,6) to (2,1), and End. The Tabs that move nothing
    // must still be swallowed by the grid, or the focus would pass to after_.
    void tabStaysInTheGridAndBacktabLeaves() {
        fill(3);
        QTest::keyClick(grid_, Qt::Key_Tab);  // no cursor: nothing, and the focus stays
        QVERIFY(grid_->hasFocus());
        click(1, 6);
        QTest::keyClick(grid_, Qt::Key_Tab);
        QCOMPARE(cursor(), std::make_pair(2, 1));
        QTest::keyClick(grid_, Qt::Key_End);
        QTest::keyClick(grid_, Qt::Key_Tab);  // the last cell: nothing
        QCOMPARE(cursor(), std::make_pair(2, 6));
        QVERIFY(grid_->hasFocus());
        QCOMPARE(events_, 3);
        // Qt reports Shift+Tab as its own key, Key_Backtab, with the Shift modifier set.
        QTest::keyClick(grid_, Qt::Key_Backtab, Qt::ShiftModifier);
        QTRY_VERIFY(before_->hasFocus());
        click(1, 1);  // a click takes the focus back
        QTRY_VERIFY(grid_->hasFocus());
    }

    // Typing, deleting, cutting and pasting must leave the text "12" as fill() set it, and none of
    // these keys may move the cursor. The one event is the click's.
    void nothingIsEditable() {
        fill(3);
        click(1, 2);
        for (auto key : {Qt::Key_A, Qt::Key_F2, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return,
                         Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(grid_, key);
        QTest::keyClick(grid_, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(grid_, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(model_->GetCellData(1, 2, 1), std::string("12"));
        QCOMPARE(cursor(), std::make_pair(1, 2));
        QCOMPARE(events_, 1);
        QVERIFY(grid_->hasFocus());
    }

    void dividersShowResizePointers() {
        fill(3);
        // x 210 is column 1's right line in the header row, and (25, 48) below is row 1's bottom
        // line in the header column. (100, 60) is a plain data cell, where the pointer must change
        // back. The checks retry because the pointer may change a little later.
        QTest::mouseMove(grid_->viewport(), QPoint(210, 12));
        QTRY_COMPARE(grid_->viewport()->cursor().shape(), Qt::SplitHCursor);
        QTest::mouseMove(grid_->viewport(), QPoint(25, 48));
        QTRY_COMPARE(grid_->viewport()->cursor().shape(), Qt::SplitVCursor);
        QTest::mouseMove(grid_->viewport(), QPoint(100, 60));
        QTRY_COMPARE(grid_->viewport()->cursor().shape(), Qt::ArrowCursor);
    }

    void paintsCellsLinesAndTheCursorFrame() {
        fill(11);
        click(2, 1);
        // Draws the viewport into an image, so single pixels can be compared.
        QImage image = grid_->viewport()->grab().toImage();
        auto cell = *model_->CellRect(2, 1);
        // One pixel in from the left edge at half height, on the frame around the cursor cell.
        QCOMPARE(QColor(image.pixel(cell.x + 1, cell.y + cell.height / 2)), QColor(10, 36, 106));
        auto other = *model_->CellRect(4, 1);
        // Near the top right corner, away from the short text, so that the background is what gets
        // compared.
        QCOMPARE(QColor(image.pixel(other.x + other.width - 5, other.y + 5)), Qt::white);
        // The bottom pixel row of a cell is its grid line.
        QCOMPARE(QColor(image.pixel(other.x + 20, other.y + other.height - 1)),
                 QColor(192, 192, 192));
        auto header = *model_->CellRect(0, 1);
        QCOMPARE(QColor(image.pixel(header.x + header.width - 10, header.y + 4)),
                 grid_->palette().color(QPalette::Button));
    }

    // The times are printed, not checked, so a slow machine doesn't fail the test. repaint()
    // paints before it returns, which puts the painting inside the measured time.
    void aLongListFillsPaintsAndScrollsToTheEnd() {
        QElapsedTimer timer;
        timer.start();
        fill(100001);
        grid_->viewport()->repaint();
        qDebug() << "100000 x 7 cells set and painted in" << timer.elapsed() << "ms";
        QScrollBar* bar = grid_->verticalScrollBar();
        // The bar counts from 0 and the model's rows from 1, so bar value v stands for first row v
        // + 1.
        QCOMPARE(bar->maximum(), model_->MaxFirstRow() - 1);
        timer.restart();
        bar->setValue(bar->maximum());
        grid_->viewport()->repaint();
        qDebug() << "scrolled to the end and painted in" << timer.elapsed() << "ms";
        QCOMPARE(model_->FirstVisibleRow(), model_->MaxFirstRow());
        QVERIFY(model_->CellRect(100000, 1).has_value());
        // Works at the far end because centreOf() follows the scroll.
        click(100000, 3);
        QCOMPARE(cursor(), std::make_pair(100000, 3));
        QTest::keyClick(grid_, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);  // the bar follows the model's scroll
    }

    // Views of one model may go in any order: the one left follows the model, and none that
    // has gone is called again.
    void viewsOfOneModelGoInAnyOrder_data() {
        QTest::addColumn<bool>("earlierGoesFirst");
        QTest::newRow("earlier view first") << true;
        QTest::newRow("later view first") << false;
    }
    // Adds two more views beside grid_ and destroys one, then the other. After the first has gone,
    // the remaining view and grid_ must both take their scroll range from the grown model; after
    // the second, a change must still reach the plain listener.
    void viewsOfOneModelGoInAnyOrder() {
        QFETCH(bool, earlierGoesFirst);
        int seen = 0;
        // Subscribed ahead of the two extra views, so its place in the order of notices is before
        // theirs.
        const auto listener = model_->onChanged([&seen] { ++seen; });
        auto* earlier = new GridWidget(*model_, window_);
        auto* later = new GridWidget(*model_, window_);
        GridWidget* left = earlierGoesFirst ? later : earlier;
        delete (earlierGoesFirst ? earlier : later);
        QCOMPARE(left->verticalScrollBar()->maximum(), 0);
        fill(101);
        QVERIFY(model_->MaxFirstRow() > 1);
        for (GridWidget* view : {left, grid_})
            QCOMPARE(view->verticalScrollBar()->maximum(), model_->MaxFirstRow() - 1);
        delete left;
        seen = 0;
        model_->SetCellData(1, 1, 1, "x");
        // Exactly one notice for one changed text, with both extra views gone.
        QCOMPARE(seen, 1);
        QCOMPARE(model_->GetCellData(1, 1, 1), std::string("x"));
    }
};

// The Q_OBJECT class is defined in this source file rather than in a header, so its generated moc
// code has to be included here, after the class.
QTEST_MAIN(GridWidgetTest)
#include "grid_widget_test.moc"
