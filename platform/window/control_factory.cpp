/*
 * Turns control designs into Qt widgets in two steps: a maker chosen by kind sets text and
 * behaviour, then place gives the object name and geometry. Each widget is created as a child of
 * the given parent, which deletes it. A grid needs a model and so has its own entry, makeGrid;
 * makeControl returns null for that kind.
 */
#include "platform/window/control_factory.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <limits>

#include "platform/grid/grid_widget.h"
#include "platform/window/form_line_edit.h"

namespace platform::window {

namespace {

// The height of the system's three-dimensional border edge.
constexpr int kEdge = 2;

QString qs(const std::string& s) { return QString::fromStdString(s); }

QWidget* makeLabel(const ControlDesign& d, QWidget& parent) {
    auto* label = new QLabel(qs(d.caption), &parent);
    label->setWordWrap(false);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Keeps a caption that looks like markup, such as one with <b>, from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setAutoFillBackground(true);
    return label;
}

QWidget* makeEditBox(const ControlDesign& d, QWidget& parent) {
    auto* edit = new FormLineEdit(qs(d.caption), &parent);
    edit->setAlignment((d.flags & CentredText ? Qt::AlignHCenter : Qt::AlignLeft) |
                       Qt::AlignVCenter);
    edit->setReadOnly(d.flags & ReadOnly);
    // No limit of its own: QLineEdit's default would cut a stored text at 32,767 characters.
    edit->setMaxLength(std::numeric_limits<int>::max());
    if (d.flags & ButtonFaceBase) {
        QPalette p = edit->palette();
        // The button colour is copied once, so a later palette change on the parent leaves this
        // box's Base as it is.
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        edit->setPalette(p);
    }
    return edit;
}

QWidget* makeButton(const ControlDesign& d, QWidget& parent) {
    auto* button = new QPushButton(qs(d.caption), &parent);
    // Push buttons in a QDialog are auto-default, and Enter could then press one that the user did
    // not choose.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// A captionless group frame drawn as an etched line on the button face; styles that shade the
// inside of a group box would set its members' labels off from it.
class EtchedGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

protected:
    // QGroupBox's own painting is not called, so a caption given to the constructor is stored but
    // not drawn.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        qDrawShadeRect(&painter, rect().adjusted(0, 0, -1, -1), palette(), true, 1);
    }
};

QWidget* makeGroupBox(const ControlDesign& d, QWidget& parent) {
    auto* group = new EtchedGroupBox(qs(d.caption), &parent);
    // Fills the inside with the palette's Window colour, which formPalette sets to the button
    // face.
    group->setAutoFillBackground(true);
    return group;
}

QWidget* create(const ControlDesign& d, QWidget& parent) {
    switch (d.kind) {
        case ControlKind::Label:
            return makeLabel(d, parent);
        case ControlKind::EditBox:
            return makeEditBox(d, parent);
        case ControlKind::Button:
            return makeButton(d, parent);
        case ControlKind::GroupBox:
            return makeGroupBox(d, parent);
        case ControlKind::Grid:
            break;
    }
    return nullptr;
}

void place(const ControlDesign& d, QWidget& w) {
    w.setObjectName(qs(d.name));
    int height = d.height;
    // The font is measured now, after the box has its parent; a later font change does not resize
    // it. The top stays, so added height extends downward.
    if (d.kind == ControlKind::EditBox) height = std::max(height, minimumEditHeight(w));
    w.setGeometry(d.left, d.top, d.width, height);
}

}  // namespace

QPalette formPalette(const QPalette& base) {
    QPalette p = base;
    // setColor without a colour group covers active, inactive and disabled alike, so disabled text
    // is given the same black.
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    p.setColor(QPalette::WindowText, Qt::black);
    p.setColor(QPalette::ButtonText, Qt::black);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    return p;
}

QWidget* makeControl(const ControlDesign& design, QWidget& parent) {
    QWidget* w = create(design, parent);
    if (w != nullptr) place(design, *w);
    return w;
}

QWidget* makeGrid(const ControlDesign& design, grid::GridModel& model, QWidget& parent) {
    auto* w = new grid::GridWidget(model, &parent);
    place(design, *w);
    return w;
}

// The edge counts at top and bottom: a font 15 pixels high needs 15 + 2 * 2 = 19, so a box
// designed 17 high becomes 19 and one of 24 stays.
int minimumEditHeight(const QWidget& edit) { return edit.fontMetrics().height() + 2 * kEdge; }

}  // namespace platform::window
