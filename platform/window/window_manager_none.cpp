#include "platform/window/window_manager.h"

namespace platform::window {

// Platforms without X11 either frame windows themselves or say the margins through Qt.
void offerMoveAndCloseOnly(QWindow&) {}

std::optional<QMargins> frameMarginsBeforeShowing(QWindow&) { return std::nullopt; }

}  // namespace platform::window
