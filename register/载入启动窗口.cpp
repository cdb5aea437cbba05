/*
 * Builds the window in the order its parts depend on one another: the controls, the error box on
 * their host, the window object that refers to both, and last the handlers that work on that
 * object. A step that fails logs its reason and returns null, and the parts built so far go with
 * the local owner.
 */
#include "register/载入启动窗口.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "register/启动窗口_设计.h"
#include "register/处理程序表.h"

namespace {

// The box says only that the window failed to load; why goes to standard error.
std::nullptr_t failed(const std::string& reason) {
    std::cerr << "载入启动窗口: " << reason << '\n';
    return nullptr;
}

}  // namespace

std::unique_ptr<载入的启动窗口> 载入启动窗口() {
    auto loaded = std::make_unique<载入的启动窗口>();
    std::string error;
    loaded->host = platform::window::FormHost::build(启动窗口设计(), &error);
    if (!loaded->host) return failed(error);
    auto* grid = loaded->host->grid("高级表格1");
    if (grid == nullptr) return failed("no grid 高级表格1");
    loaded->errorBox = std::make_unique<platform::window::QtErrorBox>(loaded->host.get());
    auto& host = *loaded->host;
    try {
        // The lookup is used only during this construction, so capturing the host by reference is
        // enough.
        loaded->window = std::make_unique<启动窗口>(
            *grid, [&host](std::string_view name) { return host.editBox(std::string(name)); },
            *loaded->errorBox);
    } catch (const std::runtime_error& missing) {
        // Covers a box that the design lacks; exceptions of other types pass through to the
        // caller.
        return failed(missing.what());
    }
    if (!loaded->host->bind(处理程序表(*loaded->window)))
        return failed("a bound handler is missing");
    return loaded;
}
