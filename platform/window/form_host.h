#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/edit_box.h"
#include "platform/core/form_design.h"

class QWidget;

namespace platform::window {
class FormWindow;
}

namespace platform::grid {
class GridModel;
}

namespace platform::window {

using Handler = std::function<void()>;
using HandlerTable = std::map<std::string, Handler>;

// A window built from its design, with its controls found by name.
class FormHost {
public:
    // Builds the window hidden. Null, with a reason in error, when the window or a
    // control cannot be built or the design names a control it does not hold.
    static std::unique_ptr<FormHost> build(const FormDesign& design, std::string* error);
    virtual ~FormHost() = default;

    // The controls by name, null for a name of no control of that kind. The host owns
    // them; they outlive the window's closing and last as long as the host.
    virtual grid::GridModel* grid(const std::string& name) = 0;
    virtual EditBox* editBox(const std::string& name) = 0;
    virtual QWidget* widget(const std::string& name) = 0;
    virtual QWidget* window() = 0;
    // The same window, for whoever must stop waiting once it has closed.
    virtual const FormWindow* formWindow() const = 0;

    // Connects every event of the design's bindings to the handler of that name.
    // False, connecting nothing, when a bound handler is missing from handlers.
    virtual bool bind(const HandlerTable& handlers) = 0;

    // Places the window, runs the creation handler while it is hidden, then shows and
    // activates it with the focus on the first control of the tab order.
    virtual void start() = 0;

    // True once the window has been closed.
    virtual bool closed() const = 0;
};

}  // namespace platform::window
