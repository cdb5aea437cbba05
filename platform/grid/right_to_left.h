#pragma once

class QString;

namespace platform::grid {

// True when text holds a right-to-left character or embedding: cutting such a text can
// reorder what shows, so views that draw only the start of a long text draw it whole.
bool hasRightToLeft(const QString& text);

}  // namespace platform::grid
