#include "platform/window/form_window.h"

#include <QCloseEvent>
#include <QWindow>

#include "platform/window/window_manager.h"

namespace platform::window {

FormWindow::FormWindow(QSize outerSize) : outer_(outerSize) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    fitFrame();
}

FormWindow::~FormWindow() { markClosed(); }

bool FormWindow::event(QEvent* e) {
    const bool handled = QWidget::event(e);
    // Some platforms tell the frame's margins only once they have framed the window.
    if (e->type() == QEvent::Show || e->type() == QEvent::Move) fitFrame();
    return handled;
}

bool FormWindow::eventFilter(QObject* watched, QEvent* e) {
    // A frame that keeps the client where it was moves nothing: the first exposure after
    // framing is the sign.
    if (watched == windowHandle() && e->type() == QEvent::Expose) fitFrame();
    return QWidget::eventFilter(watched, e);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    markClosed();
}

void FormWindow::prepareFrame() {
    winId();
    windowHandle()->installEventFilter(this);
    // The window manager frames by the hints it finds, so they come before the question.
    offerMoveAndCloseOnly(*windowHandle());
    expectedFrame_ = frameMarginsBeforeShowing(*windowHandle());
    fitFrame();
}

void FormWindow::placeFrameAt(QPoint outerTopLeft) {
    pendingPlace_ = outerTopLeft;
    fitFrame();
}

QMargins FormWindow::frameMargins() const {
    const QMargins seen = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    return seen.isNull() && expectedFrame_ ? *expectedFrame_ : seen;
}

void FormWindow::fitFrame() {
    const QMargins frame = frameMargins();
    const QSize client = outer_.shrunkBy(frame);
    if (client != size() || minimumSize() != maximumSize()) setFixedSize(client);
    if (!pendingPlace_) return;

    const QPoint at = *pendingPlace_ + QPoint(frame.left(), frame.top());
    if (geometry().topLeft() != at) setGeometry(QRect(at, client));
    // Once framed where it was put, the window is the user's to move.
    if (isVisible() && windowHandle() && !windowHandle()->frameMargins().isNull())
        pendingPlace_.reset();
}

void FormWindow::markClosed() {
    if (closed_) return;
    closed_ = true;
    emit closed();
}

}  // namespace platform::window
