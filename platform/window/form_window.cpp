#include "platform/window/form_window.h"

#include <QCloseEvent>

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

void FormWindow::closeEvent(QCloseEvent* e) {
    e->accept();
    markClosed();
}

void FormWindow::prepareFrame() {
    winId();
    fitFrame();
}

void FormWindow::fitFrame() {
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client = outer_ - frame;
    if (client != size() || minimumSize() != maximumSize()) setFixedSize(client);
}

void FormWindow::markClosed() {
    if (closed_) return;
    closed_ = true;
    emit closed();
}

}  // namespace platform::window
