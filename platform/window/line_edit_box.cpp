#include "platform/window/line_edit_box.h"

#include "platform/window/form_line_edit.h"

namespace platform::window {

std::string LineEditBox::text() const {
    return modified() ? edit_.wholeText().toStdString() : given_;
}

void LineEditBox::setText(const std::string& text) {
    given_ = text;
    shown_ = QString::fromStdString(text);
    // A text put in by the program shows from its start, as a long one would be typed.
    edit_.setWholeText(shown_);
}

// By the text itself rather than QLineEdit::isModified: typing that ends where it began
// changed nothing, and a text put into the line edit other than through this box did.
bool LineEditBox::modified() const { return edit_.wholeText() != shown_; }

}  // namespace platform::window
