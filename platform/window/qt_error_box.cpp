/*
 * Shows a text in a non-modal box and holds the caller in a local event loop until that box
 * finishes. OK and the closing of the host's window both finish the box, which quits the loop. A
 * count shared by all calls limits how deep they nest.
 */
#include "platform/window/qt_error_box.h"

#include <QEventLoop>
#include <QMessageBox>

#include "platform/window/form_host.h"
#include "platform/window/form_window.h"

namespace platform::window {

std::function<void(QMessageBox*)> QtErrorBox::onShown;

namespace {

int boxesUp = 0;

struct BoxUp {
    BoxUp() { ++boxesUp; }
    ~BoxUp() { --boxesUp; }
    BoxUp(const BoxUp&) = delete;
    BoxUp& operator=(const BoxUp&) = delete;
};

}  // namespace

void QtErrorBox::show(const std::string& text) {
    if (host_ != nullptr && host_->closed()) return;
    if (boxesUp >= kMostNested) return;
    const BoxUp up;

    QMessageBox box;
    box.setWindowTitle(QString());
    box.setText(QString::fromStdString(text));
    // Plain text keeps Qt from reading markup in a message that happens to look like HTML.
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    // exec() would make the box modal; the window must go on taking clicks meanwhile.
    box.setWindowModality(Qt::NonModal);

    QEventLoop wait;
    QObject::connect(&box, &QMessageBox::finished, &wait, &QEventLoop::quit);
    if (host_ != nullptr)
        QObject::connect(host_->formWindow(), &FormWindow::closed, &box, &QMessageBox::reject);

    box.show();
    if (onShown) onShown(&box);
    // onShown may already have finished the box; that quit came before exec(), so the loop would
    // wait for one that never comes.
    if (box.isVisible()) wait.exec();
}

}  // namespace platform::window
