#pragma once

namespace platform::window {

struct WindowOrigin {
    int left, top;
    bool operator==(const WindowOrigin&) const = default;
};

// Where the outer frame's top-left goes to centre a window on the whole screen; integer
// division truncates toward zero, so a window larger than the screen starts off its edge.
constexpr WindowOrigin centredOrigin(int screenWidth, int screenHeight, int outerWidth,
                                     int outerHeight) {
    return {(screenWidth - outerWidth) / 2, (screenHeight - outerHeight) / 2};
}

}  // namespace platform::window
