#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/edit_box.h"
#include "platform/core/form_design.h"

class QWidget;

namespace platform::grid {
class GridModel;
}

namespace platform::window {

using Handler = std::function<void()>;
using HandlerTable = std::map<std::string, Handler>;

// A window built from its design, with its controls found by name.
class FormHost {
public:
    // Null, with a reason in error, when the window or a control cannot be built.
    static std::unique_ptr<FormHost> build(const FormDesign& design, std::string* error);
    virtual ~FormHost() = default;

    virtual grid::GridModel* grid(const std::string& name) = 0;
    virtual EditBox* editBox(const std::string& name) = 0;
    virtual QWidget* widget(const std::string& name) = 0;
    virtual QWidget* window() = 0;

    // Connects every event of the design's bindings to the handler of that name.
    // False when a bound handler is missing from handlers.
    virtual bool bind(const HandlerTable& handlers) = 0;

    // Places the window, runs the creation handler while it is hidden, then shows and
    // activates it with the focus on the first control of the tab order.
    virtual void start() = 0;

    // True once the window has been closed.
    virtual bool closed() const = 0;
};

// The box shown when the window cannot be built; returns the exit code, -1.
int showLoadFailure(const std::string& reason);

}  // namespace platform::window
