#pragma once

#include <string>

namespace platform {

// The text of a single-line edit box, as handlers see it. A box takes a text of any
// length and bytes of any kind.
class EditBox {
public:
    virtual ~EditBox() = default;
    // The whole text; until the person changes it, exactly the bytes setText was given.
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
    // True when the person has changed the text since the program last set it.
    virtual bool modified() const = 0;
};

// An edit box with no display: what the handlers' unit tests type into.
class PlainEditBox : public EditBox {
public:
    std::string text() const override { return text_; }
    void setText(const std::string& text) override { text_ = given_ = text; }
    bool modified() const override { return text_ != given_; }
    // What the person's typing leaves in the box.
    void type(const std::string& text) { text_ = text; }

private:
    std::string text_;
    std::string given_;
};

}  // namespace platform
