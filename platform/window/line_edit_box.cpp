#include "platform/window/line_edit_box.h"

#include <QLineEdit>

namespace platform::window {

std::string LineEditBox::text() const { return edit_.text().toStdString(); }

void LineEditBox::setText(const std::string& text) {
    edit_.setText(QString::fromStdString(text));
    // A text put in by the program shows from its start, as a long one would be typed.
    edit_.setCursorPosition(0);
}

}  // namespace platform::window
