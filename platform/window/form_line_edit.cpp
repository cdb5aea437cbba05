#include "platform/window/form_line_edit.h"

#include <QFontMetrics>

#include "platform/grid/right_to_left.h"

namespace platform::window {
namespace {

// Shorter texts go in whole: their layout costs less than a paint of the window.
constexpr qsizetype kLong = 4096;

// How much of text to lay out so that it overfills a box width pixels wide, drawing what
// the whole text draws there; the whole length when no start does (a right-to-left run
// that a cut would reorder, or too little text).
qsizetype shownLength(const QString& text, const QFontMetrics& metrics, int width) {
    for (qsizetype length = 256; length < text.size() / 2; length *= 4) {
        qsizetype cut = length;
        if (text[cut - 1].isHighSurrogate()) ++cut;
        const QString start = text.left(cut);
        if (grid::hasRightToLeft(start)) break;
        if (metrics.horizontalAdvance(start) > 2 * width) return cut;
    }
    return text.size();
}

}  // namespace

void FormLineEdit::setWholeText(const QString& text) {
    whole_ = QString();
    // A box with the focus takes typing at once: it holds all of its text.
    const qsizetype shown = text.size() > kLong && !hasFocus()
                                ? shownLength(text, fontMetrics(), width())
                                : text.size();
    if (shown == text.size()) {
        setText(text);
    } else {
        // The view keeps its horizontal scroll until a paint finds the text fits: after a
        // longer text scrolled far, a start would show from its far end.
        setText(QString());
        repaint();
        start_ = text.left(shown);
        setText(start_);
        whole_ = text;
    }
    setCursorPosition(0);
}

QString FormLineEdit::wholeText() const { return holdsStartOnly() ? whole_ : text(); }

void FormLineEdit::takeWholeText() {
    if (holdsStartOnly()) {
        setText(whole_);
        setCursorPosition(0);
    }
    whole_ = QString();
}

void FormLineEdit::focusInEvent(QFocusEvent* event) {
    takeWholeText();
    QLineEdit::focusInEvent(event);
}

void FormLineEdit::dragEnterEvent(QDragEnterEvent* event) {
    takeWholeText();
    QLineEdit::dragEnterEvent(event);
}

}  // namespace platform::window
