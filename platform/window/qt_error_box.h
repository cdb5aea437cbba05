#pragma once

#include <functional>

#include "platform/core/error_box.h"

class QMessageBox;

namespace platform::window {

class FormHost;

// The error box on screen: the text, no caption of its own, OK alone, no icon and no
// owner window, so the window stays enabled and its clicks run while the box waits.
class QtErrorBox : public ErrorBox {
public:
    // Once host's window has closed, show() returns at once; a box that is up when the
    // window closes closes with it.
    explicit QtErrorBox(const FormHost* host = nullptr) : host_(host) {}
    void show(const std::string& text) override;

    // Each box waits in a loop of its own, with the handlers of clicks made meanwhile
    // nested inside it, on one stack. With this many boxes up, show() returns at once:
    // well short of the depth at which an 8 MB stack runs out (about 1,300 boxes in the
    // sanitized build, 1,800 in the release build).
    static constexpr int kMostNested = 256;

    // Tests: called with each box once it is up.
    static std::function<void(QMessageBox*)> onShown;

private:
    const FormHost* host_;
};

}  // namespace platform::window
