/*
 * Turns a form design into live widgets and runs them. Construction goes in a fixed order: the
 * window, its controls, their stacking, the tab order and a check of the event bindings, and the
 * first step that fails ends it with a reason. Controls are looked up by name in maps that the
 * later steps share. After that, bind() attaches the handlers and start() places the window, runs
 * the created handler and shows the window, so bind() has to come before start() for that handler
 * to run.
 */
#include "platform/window/qt_form_host.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <set>

#include "platform/grid/grid_model.h"
#include "platform/window/control_factory.h"
#include "platform/window/form_line_edit.h"
#include "platform/window/form_window.h"
#include "platform/window/line_edit_box.h"
#include "platform/window/window_centre.h"

namespace platform::window {

// A host that fails part way is destroyed here with whatever it had built, so callers get a
// complete window or null. The error string is written only on failure and may be null.
std::unique_ptr<FormHost> FormHost::build(const FormDesign& design, std::string* error) {
    auto host = std::make_unique<QtFormHost>();
    std::string reason = host->construct(design);
    if (reason.empty()) return host;
    if (error != nullptr) *error = std::move(reason);
    return nullptr;
}

// Defined here, like the destructor, because the header only declares LineEditBox, and a
// unique_ptr needs the complete type to delete it.
QtFormHost::QtFormHost() = default;

QtFormHost::~QtFormHost() = default;

std::string QtFormHost::construct(const FormDesign& design) {
    name_ = design.name;
    window_ = std::make_unique<FormWindow>(QSize(design.outerWidth, design.outerHeight));
    window_->setObjectName(QString::fromStdString(design.name));
    window_->setWindowTitle(QString::fromStdString(design.caption));
    window_->setPalette(formPalette(window_->palette()));
    window_->setAutoFillBackground(true);

    // A parent is looked up among the controls already made, so a group box must stand before its
    // children in the design.
    for (const ControlDesign& d : design.controls) {
        if (std::string reason = addControl(d, design.grid); !reason.empty()) return reason;
    }
    // These steps find controls by name, so they run once all controls exist.
    for (auto step :
         {&QtFormHost::applyStacking, &QtFormHost::applyTabOrder, &QtFormHost::checkEvents}) {
        if (std::string reason = (this->*step)(design); !reason.empty()) return reason;
    }
    // Kept only after checkEvents() has passed: connect() relies on each binding naming a control
    // of a fitting kind and does not test again.
    events_ = design.events;
    closeOnEscape();
    return {};
}

// Esc closes the window whichever control has the focus. The other keys need nothing here:
// Tab and Shift+Tab follow Qt's focus chain, the grid keeping Tab for itself, and Enter does
// nothing, as no button is a default one and nothing listens to an edit box's Enter.
void QtFormHost::closeOnEscape() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window_.get());
    escape->setContext(Qt::WindowShortcut);
    QObject::connect(escape, &QShortcut::activated, window_.get(), &QWidget::close);
}

std::string QtFormHost::addControl(const ControlDesign& d, const GridDesign& gridDesign) {
    // An empty name and the window's own name both mean the window, so a control can take neither.
    if (d.name.empty() || isWindow(d.name) || controls_.count(d.name))
        return "duplicate control name '" + d.name + "'";
    QWidget* parent = window_.get();
    if (!isWindow(d.parent)) {
        const Control* p = find(d.parent);
        if (p == nullptr) return "unknown parent '" + d.parent + "' of '" + d.name + "'";
        if (p->kind != ControlKind::GroupBox)
            return "parent '" + d.parent + "' of '" + d.name + "' holds no controls";
        parent = p->widget;
    }

    QWidget* w = nullptr;
    if (d.kind == ControlKind::Grid) {
        // The model is made first because makeGrid() takes it by reference. Moving the unique_ptr
        // into the map afterwards leaves the model at the same address.
        auto model = std::make_unique<grid::GridModel>(
            gridDesign.columns, gridDesign.rows, gridDesign.rowHeight, gridDesign.columnWidth);
        w = makeGrid(d, *model, *parent);
        grids_[d.name] = std::move(model);
    } else {
        w = makeControl(d, *parent);
    }
    if (w == nullptr) return "control '" + d.name + "' cannot be made";
    // The cast is unchecked: for an edit box, makeControl() has to return a FormLineEdit.
    if (d.kind == ControlKind::EditBox)
        editBoxes_[d.name] = std::make_unique<LineEditBox>(*static_cast<FormLineEdit*>(w));
    controls_[d.name] = {d.kind, w};
    return {};
}

std::string QtFormHost::applyStacking(const FormDesign& design) {
    for (const auto& [container, order] : design.stacking) {
        QWidget* parent = window_.get();
        if (!isWindow(container)) {
            const Control* c = find(container);
            if (c == nullptr) return "unknown container '" + container + "' in the stacking";
            parent = c->widget;
        }
        // Raising from the bottom up leaves the first of the list on top.
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            // For the order A, B, C this raises C, then B, then A. raise() works among siblings
            // only, so a control with another parent is refused.
            const Control* c = find(*it);
            if (c == nullptr || c->widget->parentWidget() != parent)
                return "'" + *it + "' is not a control of '" + container + "' to stack";
            c->widget->raise();
        }
    }
    return {};
}

std::string QtFormHost::applyTabOrder(const FormDesign& design) {
    std::set<std::string> seen;
    for (const std::string& name : design.tabOrder) {
        const Control* c = find(name);
        if (c == nullptr) return "unknown control '" + name + "' in the tab order";
        if (!seen.insert(name).second) return "'" + name + "' twice in the tab order";
        if (c->kind == ControlKind::Label || c->kind == ControlKind::GroupBox)
            return "'" + name + "' in the tab order cannot take the focus";
        tabOrder_.push_back(c->widget);
    }
    // Qt's Tab walk skips widgets whose policy lacks tab focus, so each listed control gets a
    // policy that takes both Tab and clicks.
    for (QWidget* w : tabOrder_) w->setFocusPolicy(Qt::StrongFocus);
    // Three controls give the pairs 0-1 and 1-2. Writing the bound as i + 1 keeps an empty list
    // from wrapping the unsigned size.
    for (std::size_t i = 0; i + 1 < tabOrder_.size(); ++i)
        QWidget::setTabOrder(tabOrder_[i], tabOrder_[i + 1]);
    // Pairs the last control with the first, so that Tab goes round; a single control has nothing
    // to pair with.
    if (tabOrder_.size() > 1) QWidget::setTabOrder(tabOrder_.back(), tabOrder_.front());
    return {};
}

namespace {

// Kinds other than buttons and grids offer no events, so binding one on an edit box, say, makes
// the construction fail.
bool controlHasEvent(ControlKind kind, const std::string& e) {
    if (kind == ControlKind::Button) return e == event::kClicked;
    if (kind == ControlKind::Grid)
        return e == event::kCursorMoved || e == event::kWillEdit || e == event::kEditEnded;
    return false;
}

}  // namespace

std::string QtFormHost::checkEvents(const FormDesign& design) {
    for (const EventBinding& b : design.events) {
        const Control* c = find(b.control);
        const bool fits = isWindow(b.control) ? b.event == event::kCreated
                                              : c != nullptr && controlHasEvent(c->kind, b.event);
        if (!fits) return "no event '" + b.event + "' of '" + b.control + "' to bind";
    }
    return {};
}

bool QtFormHost::isWindow(const std::string& name) const { return name.empty() || name == name_; }

// The pointer stays valid while more controls are added, since a std::map does not move its
// elements.
const QtFormHost::Control* QtFormHost::find(const std::string& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : &it->second;
}

// Null both for an unknown name and for a control that is not a grid.
grid::GridModel* QtFormHost::grid(const std::string& name) {
    const auto it = grids_.find(name);
    return it == grids_.end() ? nullptr : it->second.get();
}

EditBox* QtFormHost::editBox(const std::string& name) {
    const auto it = editBoxes_.find(name);
    return it == editBoxes_.end() ? nullptr : it->second.get();
}

QWidget* QtFormHost::widget(const std::string& name) {
    const Control* c = find(name);
    return c == nullptr ? nullptr : c->widget;
}

QWidget* QtFormHost::window() { return window_.get(); }

const FormWindow* QtFormHost::formWindow() const { return window_.get(); }

// Checks that every handler exists before touching the old connections, so a table with one
// missing returns false and leaves the earlier binding working. A second successful call replaces
// the first instead of making each click run two handlers.
bool QtFormHost::bind(const HandlerTable& handlers) {
    for (const EventBinding& b : events_)
        if (!handlers.count(b.handler)) return false;
    for (const QMetaObject::Connection& c : connections_) QObject::disconnect(c);
    connections_.clear();
    subscriptions_.clear();
    for (const EventBinding& b : events_)
        if (!connect(b, handlers.at(b.handler))) return false;
    return true;
}

bool QtFormHost::connect(const EventBinding& b, const Handler& handler) {
    if (b.event == event::kCreated) {
        // Stored rather than connected: start() calls it once, before the window is shown.
        onCreated_ = handler;
    } else if (b.event == event::kClicked) {
        auto* button = static_cast<QPushButton*>(find(b.control)->widget);
        // The lambda holds its own copy of the handler and drops the signal's checked argument.
        // With the button as context, the connection ends when the button does.
        connections_.push_back(
            QObject::connect(button, &QPushButton::clicked, button, [handler] { handler(); }));
    } else if (b.event == event::kCursorMoved) {
        subscriptions_.push_back(grids_.at(b.control)->onCursorChanged(handler));
    }
    // The grid's editing events: its cells are never editable, so nothing raises them.
    return true;
}

// Needs a successful construct(), which makes the window. The frame is prepared before the place
// is set, and both come before the created handler.
void QtFormHost::start() {
    window_->prepareFrame();
    // The whole screen counts, panels included. An 800 by 600 frame on a 1920 by 1080 screen goes
    // to (560, 240), plus the screen's own offset on the desktop.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize outer = window_->outerSize();
    const WindowOrigin at =
        centredOrigin(screen.width(), screen.height(), outer.width(), outer.height());
    window_->placeFrameAt(QPoint(screen.left() + at.left, screen.top() + at.top));

    if (onCreated_) onCreated_();
    // The created handler may have closed the window; showing it now would bring back a window
    // that has already reported its closing.
    if (window_->isClosed()) return;

    window_->show();
    window_->activateWindow();
    window_->raise();
    if (!tabOrder_.empty()) tabOrder_.front()->setFocus(Qt::ActiveWindowFocusReason);
}

bool QtFormHost::closed() const { return window_->isClosed(); }

}  // namespace platform::window
