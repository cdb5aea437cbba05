#pragma once

#include <QLineEdit>

namespace platform::window {

// A line edit that takes a text of any length at once. Qt 6.4 lays a line edit's whole
// text out on every paint, which for a megabyte costs a third of a second each time; but
// an unused box shows only the start of its text. So a long text shows its start until
// the person turns to the box (the focus, or a drag over it), and then goes in whole.
class FormLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    // Replaces the text, the cursor at its start.
    void setWholeText(const QString& text);
    // The box's text, also the part of a long one that has not gone in yet.
    QString wholeText() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;

private:
    bool holdsStartOnly() const { return !whole_.isNull() && text() == start_; }
    void takeWholeText();

    QString whole_;  // a long text of which only the start went in; else null
    QString start_;
};

}  // namespace platform::window
