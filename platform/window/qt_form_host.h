/*
 * Holds everything a built window needs: the widgets by name, the grid models, the text boxes and
 * the event connections. Qt's parent links own the controls, so the maps keep plain pointers to
 * them. Members are destroyed in reverse order of declaration, which makes their order here part
 * of the design.
 */
#pragma once

#include <QMetaObject>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/grid/grid_listeners.h"
#include "platform/window/form_host.h"

namespace platform::window {

class LineEditBox;

// The window on screen, built from its design by FormHost::build.
class QtFormHost final : public FormHost {
public:
    QtFormHost();
    ~QtFormHost() override;

    // Empty when every part of the design was built; otherwise the reason.
    std::string construct(const FormDesign& design);

    grid::GridModel* grid(const std::string& name) override;
    EditBox* editBox(const std::string& name) override;
    QWidget* widget(const std::string& name) override;
    QWidget* window() override;
    const FormWindow* formWindow() const override;
    bool bind(const HandlerTable& handlers) override;
    void start() override;
    bool closed() const override;

private:
    // The widget belongs to its Qt parent and is valid only as long as the window lives.
    struct Control {
        ControlKind kind;
        QWidget* widget;
    };

    std::string addControl(const ControlDesign& d, const GridDesign& grid);
    std::string applyStacking(const FormDesign& design);
    std::string applyTabOrder(const FormDesign& design);
    std::string checkEvents(const FormDesign& design);
    void closeOnEscape();
    bool isWindow(const std::string& name) const;
    const Control* find(const std::string& name) const;
    bool connect(const EventBinding& binding, const Handler& handler);

    std::string name_;
    // The models outlive the window, whose grids paint them.
    std::map<std::string, std::unique_ptr<grid::GridModel>> grids_;
    std::unique_ptr<FormWindow> window_;
    std::map<std::string, Control> controls_;
    // Each box refers to a line edit inside the window, so these stand after window_ and go before
    // it.
    std::map<std::string, std::unique_ptr<LineEditBox>> editBoxes_;
    std::vector<QWidget*> tabOrder_;
    // Kept from the design so that bind() can be called again with another table.
    std::vector<EventBinding> events_;
    std::vector<QMetaObject::Connection> connections_;
    // Declared after grids_, so the subscriptions end before the models they listen to.
    std::vector<grid::Listeners::Subscription> subscriptions_;
    Handler onCreated_;
};

}  // namespace platform::window
