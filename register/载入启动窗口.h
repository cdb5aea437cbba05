#pragma once

#include <memory>

#include "platform/window/form_host.h"
#include "platform/window/qt_error_box.h"
#include "register/启动窗口.h"

// The window on screen: built from its design, its boxes and grid found by name, and
// every handler bound. Members are destroyed window first, then the controls.
struct 载入的启动窗口 {
    std::unique_ptr<platform::window::FormHost> host;
    std::unique_ptr<platform::window::QtErrorBox> errorBox;
    std::unique_ptr<启动窗口> window;
};

// Null when the window or one of its controls cannot be created.
std::unique_ptr<载入的启动窗口> 载入启动窗口();
