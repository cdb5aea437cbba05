#pragma once

#include <string>

namespace platform {

// The system's message box as the database layer uses it: a text, OK alone, no owner.
// show() returns once the user has dismissed the box.
class ErrorBox {
public:
    virtual ~ErrorBox() = default;
    virtual void show(const std::string& text) = 0;
};

}  // namespace platform
