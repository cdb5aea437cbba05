/*
 * Builds, binds and starts the window under test and takes it down again. A step that fails ends
 * the run through qFatal, as no test can go on without its window. start calls build itself, and
 * the lookups need host to be set by one of them.
 */
#include "window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "register/启动窗口_设计.h"

platform::window::FormHost& WindowFixture::build() {
    std::string error;
    host = platform::window::FormHost::build(启动窗口设计(), &error);
    if (!host) qFatal("the window did not build: %s", error.c_str());
    return *host;
}

platform::window::FormHost& WindowFixture::start() {
    build();
    platform::window::HandlerTable handlers;
    for (const auto& binding : 启动窗口设计().events)
        handlers[binding.handler] = [this, name = binding.handler] { ++calls[name]; };
    if (!host->bind(handlers)) qFatal("the handlers did not bind");
    host->start();
    if (!QTest::qWaitForWindowActive(host->window())) qFatal("the window is not active");
    return *host;
}

void WindowFixture::tearDown() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    host.reset();
    // The list is fetched anew after the host is released, so this deletes only what the host left
    // behind.
    qDeleteAll(QApplication::topLevelWidgets());
    calls.clear();
}

QWidget* WindowFixture::control(const char* name) {
    QWidget* w = host->widget(name);
    if (w == nullptr) qFatal("no control %s", name);
    return w;
}

QString WindowFixture::focusedControl() {
    // Climbs from the focused widget, which may be an inner part of a control, to the first one
    // the host knows by that name.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (host->widget(w->objectName().toStdString()) == w) return w->objectName();
    return {};
}
