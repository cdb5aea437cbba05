#pragma once

#include <string>

namespace platform {

// The text of a single-line edit box, as handlers see it.
class EditBox {
public:
    virtual ~EditBox() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

// An edit box with no display: what the handlers' unit tests type into.
class PlainEditBox : public EditBox {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

}  // namespace platform
