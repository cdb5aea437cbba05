#pragma once

#include "platform/core/edit_box.h"

class QLineEdit;

namespace platform::window {

// The text of a QLineEdit as UTF-8; writing also works on a read-only box.
class LineEditBox : public EditBox {
public:
    explicit LineEditBox(QLineEdit& edit) : edit_(edit) {}
    std::string text() const override;
    void setText(const std::string& text) override;

private:
    QLineEdit& edit_;
};

}  // namespace platform::window
