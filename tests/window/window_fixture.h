#pragma once

#include <QString>
#include <map>
#include <memory>
#include <string>

#include "platform/window/form_host.h"

class QWidget;

// The real window's design built afresh for each test, and torn down with every
// top-level window left behind.
class WindowFixture {
public:
    platform::window::FormHost& build();
    // Builds, binds handlers that count their calls, and starts the window.
    platform::window::FormHost& start();
    void tearDown();

    QWidget* control(const char* name);
    // The design's control that holds the keyboard focus; empty when none does.
    QString focusedControl();

    std::unique_ptr<platform::window::FormHost> host;
    std::map<std::string, int> calls;
};
