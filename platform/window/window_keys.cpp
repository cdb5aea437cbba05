/*
 * Filters key presses for one window and acts on Esc, Enter, Tab and Shift+Tab before the focused
 * widget sees them. Each press is classified, then matched to the tab-order control that holds its
 * target. Returning true swallows the key; other keys pass through.
 */
#include "platform/window/window_keys.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace platform::window {

namespace {

enum class Key { Other, Tab, Backtab, Escape, Enter };

Key classify(const QKeyEvent& e) {
    // The numeric pad's Enter carries the keypad modifier, which must not make it a different key.
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (e.key()) {
            case Qt::Key_Tab:
                return Key::Tab;
            case Qt::Key_Escape:
                return Key::Escape;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                return Key::Enter;
            default:
                return Key::Other;
        }
    }
    // Shift+Tab can arrive as Backtab or as Tab with Shift held, so both count.
    if (mods == Qt::ShiftModifier && (e.key() == Qt::Key_Backtab || e.key() == Qt::Key_Tab))
        return Key::Backtab;
    return Key::Other;
}

}  // namespace

WindowKeys::WindowKeys(QWidget& window, std::vector<QWidget*> tabOrder,
                       std::vector<QWidget*> keepTab)
    : window_(window), tabOrder_(std::move(tabOrder)), keepTab_(std::move(keepTab)) {}

bool WindowKeys::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* target = static_cast<QWidget*>(watched);
    // Presses in other windows, such as a message box, are left alone.
    if (target->window() != &window_) return false;

    const int place = placeOf(target);
    switch (classify(*static_cast<QKeyEvent*>(e))) {
        case Key::Escape:
            window_.close();
            return true;
        case Key::Enter:
            return true;
        case Key::Tab:
            // Only the forward Tab is kept; Shift+Tab still leaves such a control.
            if (keepsTab(place)) return false;
            moveFocus(place, +1);
            return true;
        case Key::Backtab:
            moveFocus(place, -1);
            return true;
        case Key::Other:
            return false;
    }
    return false;
}

// The place in the tab order of the control that holds w; -1 when none does.
int WindowKeys::placeOf(QWidget* w) const {
    for (; w != nullptr && w != &window_; w = w->parentWidget()) {
        const auto it = std::find(tabOrder_.begin(), tabOrder_.end(), w);
        if (it != tabOrder_.end()) return static_cast<int>(it - tabOrder_.begin());
    }
    return -1;
}

bool WindowKeys::keepsTab(int place) const {
    return place >= 0 &&
           std::find(keepTab_.begin(), keepTab_.end(), tabOrder_[place]) != keepTab_.end();
}

void WindowKeys::moveFocus(int from, int step) {
    if (tabOrder_.empty()) return;
    const int n = static_cast<int>(tabOrder_.size());
    // With no current place, forward starts at -1 so the first try is 0, and backward starts at 0
    // so the first try is the last control.
    const int start = from < 0 ? (step > 0 ? -1 : 0) : from;
    // Skip what cannot take the focus now, such as a hidden or disabled control.
    for (int i = 1; i <= n; ++i) {
        // Adding n mends C++'s negative remainder: with n = 3, going back from 0 gives -1, then 2.
        // The last try is the starting control itself.
        QWidget* next = tabOrder_[((start + step * i) % n + n) % n];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

}  // namespace platform::window
