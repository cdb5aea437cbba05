#pragma once

#include <QString>

#include "platform/core/edit_box.h"

namespace platform::window {

class FormLineEdit;

// The text of a line edit as UTF-8; writing also works on a read-only box. A QString
// cannot hold every byte string (invalid UTF-8, a leading byte order mark), so the box
// keeps the bytes it was given and hands them back while the person has not changed them.
class LineEditBox : public EditBox {
public:
    explicit LineEditBox(FormLineEdit& edit) : edit_(edit) {}
    std::string text() const override;
    void setText(const std::string& text) override;
    bool modified() const override;

private:
    FormLineEdit& edit_;
    std::string given_;
    QString shown_;  // what given_ became in the line edit
};

}  // namespace platform::window
