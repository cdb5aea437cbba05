#pragma once

#include <QString>

#include "platform/core/edit_box.h"

class QLineEdit;

namespace platform::window {

// The text of a QLineEdit as UTF-8; writing also works on a read-only box. A QString
// cannot hold every byte string (invalid UTF-8, a leading byte order mark), so the box
// keeps the bytes it was given and hands them back while the person has not changed them.
class LineEditBox : public EditBox {
public:
    explicit LineEditBox(QLineEdit& edit) : edit_(edit) {}
    std::string text() const override;
    void setText(const std::string& text) override;
    bool modified() const override;

private:
    QLineEdit& edit_;
    std::string given_;
    QString shown_;  // what given_ became in the line edit
};

}  // namespace platform::window
