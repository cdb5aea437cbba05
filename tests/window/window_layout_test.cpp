/*
 * Compares the built window with values written out here: its frame, the place, class and text of
 * its controls, their settings, their stacking and the grid's size. The last tests give
 * FormHost::build the small design from smallDesign, either as it is or with one fault put in, to
 * check the least height of an edit box and the reason given for a refusal. The tests of the real
 * window get it from the fixture.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <limits>

#include "platform/grid/grid_model.h"
#include "platform/grid/grid_widget.h"
#include "platform/window/control_factory.h"
#include "register/启动窗口_设计.h"
#include "window_fixture.h"

using platform::ControlKind;
using platform::FormDesign;
using platform::window::FormHost;

namespace {

// Stands for the window itself in the parent column of the layout table; the test swaps it for the
// window's own object name.
const QString kWindow = QStringLiteral("window");

// The names of parent's controls from the top of the stack down.
QStringList stackOf(QWidget* parent, FormHost& host) {
    // Qt keeps child widgets in stacking order with the lowest first, so prepending turns children
    // A, B, C into C, B, A. The host lookup leaves out children that are not controls of the
    // design.
    QStringList names;
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && host.widget(w->objectName().toStdString()) == w)
            names.prepend(w->objectName());
    }
    return names;
}

// A sound design that the fault cases alter by index: 0 is the group box, 1 the low edit box, 2
// the tall one and 3 the button. The group box comes before the controls that name it as parent.
// The height of 5 is on purpose less than a line of text.
FormDesign smallDesign() {
    return FormDesign{
        .name = "窗口",
        .caption = "t",
        .outerWidth = 300,
        .outerHeight = 200,
        .controls = {{"框", ControlKind::GroupBox, "", 10, 10, 200, 150, ""},
                     {"低", ControlKind::EditBox, "框", 5, 6, 50, 5, ""},
                     {"高", ControlKind::EditBox, "", 220, 10, 50, 40, ""},
                     {"钮", ControlKind::Button, "框", 5, 60, 50, 20, "b"}},
        .stacking = {},
        .tabOrder = {"低", "高", "钮"},
        .grid = {1, 1, 24, 60},
        .events = {{"钮", platform::event::kClicked, "钮_被单击"}},
    };
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { f.tearDown(); }

    void windowHasItsCaptionAndAFixedFrame() {
        FormHost& host = f.start();
        QWidget* w = host.window();
        QCOMPARE(w->windowTitle(), QStringLiteral("Kestrune"));
        QCOMPARE(w->objectName(), QStringLiteral("启动窗口"));
        // The designed size is that of the outer frame, not of the client area within it.
        QCOMPARE(w->frameGeometry().size(), QSize(871, 528));
        // Equal limits leave the window no room to be resized.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The client area is painted in the face colour of buttons.
        QCOMPARE(w->palette().color(QPalette::Window), w->palette().color(QPalette::Button));
        QCOMPARE(w->font(), QApplication::font());
    }

    void controlsStandWhereDesigned_data() {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("className");
        // Measured from the window's client area, also for controls inside the group box. 标签1 at
        // (46, 289) therefore sits at (16, 16) in the group box, which starts at (30, 273).
        QTest::addColumn<QRect>("inWindow");
        QTest::addColumn<QString>("text");
        const QString g = QStringLiteral("分组框1");
        auto row = [](const char* name, QString parent, const char* cls, QRect r, QString text) {
            QTest::newRow(name) << parent << QString(cls) << r << text;
        };
        const char* grid = "platform::grid::GridWidget";
        row("高级表格1", kWindow, grid, {32, 32, 696, 232}, {});
        row("按钮读取全部", kWindow, "QPushButton", {742, 56, 72, 32}, "读取全部");
        row("按钮清除", kWindow, "QPushButton", {742, 104, 72, 32}, "清除");
        row("按钮添加", kWindow, "QPushButton", {742, 152, 72, 32}, "添加");
        row("按钮删除", kWindow, "QPushButton", {742, 200, 72, 32}, "删除");
        row("分组框1", kWindow, "QGroupBox", {30, 273, 704, 216}, {});
        row("标签1", g, "QLabel", {46, 289, 32, 24}, "编号：");
        row("编辑框编号", g, "QLineEdit", {86, 289, 48, 20}, {});
        row("标签2", g, "QLabel", {150, 290, 40, 24}, "用户名：");
        row("编辑框用户名", g, "QLineEdit", {200, 289, 134, 20}, {});
        row("标签3", g, "QLabel", {159, 317, 32, 24}, "密码：");
        row("编辑框密码", g, "QLineEdit", {200, 318, 133, 20}, {});
        row("按钮保存", g, "QPushButton", {41, 328, 64, 40}, "保存");
        row("标签10", g, "QLabel", {142, 345, 56, 24}, "支付密码：");
        row("编辑框支付密码", g, "QLineEdit", {201, 347, 96, 24}, {});
        row("标签4", g, "QLabel", {140, 374, 52, 24}, "手机编号：");
        row("编辑框手机号", g, "QLineEdit", {200, 377, 101, 20}, {});
        row("标签11", g, "QLabel", {161, 409, 33, 24}, "点数：");
        row("编辑框点数", g, "QLineEdit", {201, 408, 48, 24}, {});
        row("标签12", g, "QLabel", {162, 432, 38, 44}, "备注：");
        row("编辑框备注", g, "QLineEdit", {200, 440, 72, 32}, {});
        // Lies within the group box's area but is a child of the window, as are some of the rows
        // below. The position alone would not show a wrong parent, hence the parent column.
        row("标签7", kWindow, "QLabel", {367, 288, 57, 24}, "购买时间1");
        row("编辑框时间1", g, "QLineEdit", {432, 287, 112, 24}, {});
        row("标签6", kWindow, "QLabel", {367, 318, 57, 24}, "购买时间2");
        row("编辑框时间2", kWindow, "QLineEdit", {432, 320, 112, 24}, {});
        row("标签9", kWindow, "QLabel", {367, 350, 57, 24}, "购买时间3");
        row("编辑框时间3", kWindow, "QLineEdit", {431, 353, 112, 24}, {});
        row("标签5", g, "QLabel", {366, 384, 55, 24}, "邮箱账号");
        row("编辑框邮箱账号", g, "QLineEdit", {431, 385, 160, 24}, {});
        row("标签8", kWindow, "QLabel", {369, 415, 52, 24}, "邮箱密码");
        row("编辑框邮箱密码", kWindow, "QLineEdit", {430, 416, 160, 24}, {});
    }
    void controlsStandWhereDesigned() {
        QFETCH(QString, parent);
        QFETCH(QString, className);
        QFETCH(QRect, inWindow);
        QFETCH(QString, text);
        FormHost& host = f.build();
        // The row's tag is the name of the control, so the two must stay the same.
        QWidget* w = f.control(QTest::currentDataTag());
        QCOMPARE(QString(w->metaObject()->className()), className);
        QCOMPARE(w->parentWidget()->objectName(),
                 parent == kWindow ? host.window()->objectName() : parent);

        QRect expected = inWindow;
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // An edit box is at least one line of its font plus 4 high. With a line of 18, a
            // designed height of 20 becomes 22, while 24 stays. The height is worked out from the
            // font in use, so the test does not depend on one font.
            expected.setHeight(std::max(inWindow.height(), edit->fontMetrics().height() + 4));
            QCOMPARE(edit->text(), QString());
        }
        // mapTo adds up the offsets of the parents, which puts controls at either depth on the
        // table's scale.
        QCOMPARE(QRect(w->mapTo(host.window(), QPoint(0, 0)), w->size()), expected);

        // Only these kinds show a text of the design; for the grid and the edit boxes the text
        // column is not used.
        if (auto* label = qobject_cast<QLabel*>(w)) QCOMPARE(label->text(), text);
        if (auto* button = qobject_cast<QPushButton*>(w)) QCOMPARE(button->text(), text);
        if (auto* group = qobject_cast<QGroupBox*>(w)) QCOMPARE(group->title(), QString());
    }

    void controlsHaveTheirSettings() {
        f.build();
        // Labels and the number box are expected in this colour, so that they blend with the group
        // box behind them.
        const QColor face = f.control("分组框1")->palette().color(QPalette::Button);
        // Goes through the design and not a list of names, so a control added later is checked as
        // well.
        for (const auto& d : 启动窗口设计().controls) {
            QWidget* w = f.control(d.name.c_str());
            if (auto* label = qobject_cast<QLabel*>(w)) {
                QVERIFY(!label->wordWrap());
                QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
                // The label paints its own background, so what lies beneath it does not show
                // through.
                QVERIFY(label->autoFillBackground());
                QCOMPARE(label->palette().color(QPalette::Window), face);
                QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
                QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            } else if (auto* button = qobject_cast<QPushButton*>(w)) {
                // An auto-default button in a dialog would take Enter as a click, which this
                // window must not do.
                QVERIFY(!button->autoDefault());
                QVERIFY(!button->isDefault());
            } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                // One box differs from the rest: it is read-only, centred and in the face colour,
                // where the others are editable, left-aligned and white.
                const bool number = d.name == "编辑框编号";
                QCOMPARE(edit->isReadOnly(), number);
                // The mask drops the vertical part of the alignment, which is not under test.
                QCOMPARE(edit->alignment() & Qt::AlignHorizontal_Mask,
                         number ? Qt::AlignHCenter : Qt::AlignLeft);
                QCOMPARE(edit->palette().color(QPalette::Base), number ? face : QColor(Qt::white));
                QCOMPARE(edit->echoMode(), QLineEdit::Normal);
                // Qt's own limit is 32767 characters, so it has to be raised for longer text to
                // fit.
                QCOMPARE(edit->maxLength(), std::numeric_limits<int>::max());
            }
        }
    }

    void controlsAreStackedAsDesigned() {
        FormHost& host = f.start();
        // From the top down. The first seven overlap the group box without being its children, so
        // they must stand above it or it would cover them.
        const QStringList window = {"编辑框邮箱密码", "编辑框时间2", "编辑框时间3", "标签9",
                                    "标签8",          "标签7",       "标签6",       "分组框1",
                                    "按钮删除",       "按钮添加",    "按钮清除",    "按钮读取全部",
                                    "高级表格1"};
        QCOMPARE(stackOf(host.window(), host), window);
        // Children are stacked within their parent, so the group box has an order of its own,
        // apart from the window's.
        const QStringList group = {"编辑框备注",     "标签12",      "编辑框点数",     "标签11",
                                   "编辑框邮箱账号", "编辑框时间1", "编辑框支付密码", "标签10",
                                   "标签5",          "按钮保存",    "编辑框手机号",   "编辑框密码",
                                   "编辑框用户名",   "编辑框编号",  "标签4",          "标签3",
                                   "标签2",          "标签1"};
        QCOMPARE(stackOf(f.control("分组框1"), host), group);

        // What the mouse finds inside the group's area is the window's control above it.
        for (const char* name : {"编辑框时间2", "标签8", "编辑框邮箱密码"}) {
            QWidget* w = f.control(name);
            // geometry counts from the parent, which for these three is the window, so its centre
            // can be passed to childAt as it is.
            QWidget* hit = host.window()->childAt(w->geometry().center());
            // childAt gives the deepest widget at the point, which may be an inner part of the
            // control.
            QVERIFY2(hit == w || w->isAncestorOf(hit), name);
        }
    }

    void gridIsBuiltFromTheDesignValues() {
        FormHost& host = f.build();
        platform::grid::GridModel* model = host.grid("高级表格1");
        QVERIFY(model != nullptr);
        auto* view = qobject_cast<platform::grid::GridWidget*>(f.control("高级表格1"));
        QVERIFY(view != nullptr);
        // The model that handlers get from the host must be the very one the widget draws, or
        // their changes would not be seen.
        QCOMPARE(&view->model(), model);
        QCOMPARE(model->列数(), 7);
        QCOMPARE(model->行数(), 1);
        // Asking for a control as the wrong kind gives null, as does a name the design lacks.
        QVERIFY(host.grid("按钮清除") == nullptr);
        QVERIFY(host.editBox("标签1") == nullptr);
        QVERIFY(host.editBox("编辑框备注") != nullptr);
        QVERIFY(host.widget("不存在") == nullptr);
    }

    void lowEditBoxIsMadeOneLineHigh() {
        std::string error;
        // The small design is built directly, without the fixture, so host goes at the end of this
        // test.
        auto host = FormHost::build(smallDesign(), &error);
        QVERIFY2(host, error.c_str());
        QWidget* low = host->widget("低");
        const int line = low->fontMetrics().height() + 4;
        // Makes sure that the designed height of 5 is really below the limit; otherwise the next
        // check would not test it.
        QVERIFY(line > 5);
        QCOMPARE(low->geometry(), QRect(5, 6, 50, line));
        // A box already higher than a line keeps its 40.
        QCOMPARE(host->widget("高")->geometry(), QRect(220, 10, 50, 40));
    }

    void faultyDesignFailsWithAReason_data() {
        QTest::addColumn<int>("fault");
        // The name that the error text must contain, so that the reason points to the faulty
        // entry.
        QTest::addColumn<QString>("named");
        QTest::newRow("unknown parent") << 0 << "无此框";
        QTest::newRow("duplicate name") << 1 << "高";
        QTest::newRow("unknown control in the tab order") << 2 << "无此控件";
        QTest::newRow("parent that holds no controls") << 3 << "钮";
        QTest::newRow("unknown control in the stacking") << 4 << "无此控件";
        QTest::newRow("click of a control that has none") << 5 << "高";
        QTest::newRow("parent declared after its child") << 6 << "框";
    }
    void faultyDesignFailsWithAReason() {
        QFETCH(int, fault);
        QFETCH(QString, named);
        // A fresh copy for each row, so the faults do not add up.
        FormDesign d = smallDesign();
        switch (fault) {
            case 0:
                d.controls[1].parent = "无此框";
                break;
            case 1:
                // Takes the name of controls[2]. The tab order still lists 低, which is now missing
                // too, but the reason has to name the duplicate.
                d.controls[1].name = "高";
                break;
            case 2:
                d.tabOrder.push_back("无此控件");
                break;
            case 3:
                // The swap moves the button ahead of the box that now names it as parent. The
                // order is then right, and what remains wrong is that a button holds no controls.
                d.controls[2].parent = "钮", std::swap(d.controls[2], d.controls[3]);
                break;
            case 4:
                // The parent exists here; the unknown name is in its list.
                d.stacking = {{"框", {"无此控件"}}};
                break;
            case 5:
                // An edit box raises no click, so the event cannot be connected, though both the
                // control and the event exist.
                d.events.push_back({"高", platform::event::kClicked, "x"});
                break;
            case 6:
                // Puts 低 ahead of the group box it names as parent; both are in the design, only
                // in the wrong order.
                std::swap(d.controls[0], d.controls[1]);
                break;
        }
        std::string error;
        QVERIFY(FormHost::build(d, &error) == nullptr);
        QVERIFY2(QString::fromStdString(error).contains(named), error.c_str());
        // A refused design must leave no half-built window behind, whichever step found the fault.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

private:
    WindowFixture f;
};

QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
