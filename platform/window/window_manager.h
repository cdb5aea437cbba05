#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace platform::window {

// Both take a top-level window that exists on the platform and is not yet shown. Where no
// X11 window manager runs they do nothing and know nothing.

// Asks the window manager to offer moving and closing the window, and nothing else.
void offerMoveAndCloseOnly(QWindow& window);

// The margins of the frame that the window manager will draw around the window, when it
// can tell them before the window is shown.
std::optional<QMargins> frameMarginsBeforeShowing(QWindow& window);

}  // namespace platform::window
