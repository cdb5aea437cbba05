#pragma once

#include <string>

namespace platform::window {

// The box shown when the window cannot be built; returns the exit code, -1.
int showLoadFailure(const std::string& reason);

}  // namespace platform::window
