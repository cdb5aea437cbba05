#include "platform/window/line_edit_box.h"

#include <QLineEdit>

namespace platform::window {

std::string LineEditBox::text() const { return modified() ? edit_.text().toStdString() : given_; }

void LineEditBox::setText(const std::string& text) {
    given_ = text;
    shown_ = QString::fromStdString(text);
    edit_.setText(shown_);
    // A text put in by the program shows from its start, as a long one would be typed.
    edit_.setCursorPosition(0);
}

// By the text itself rather than QLineEdit::isModified: typing that ends where it began
// changed nothing, and a text set on the line edit directly is not the program's.
bool LineEditBox::modified() const { return edit_.text() != shown_; }

}  // namespace platform::window
