#include "platform/window/qt_error_box.h"

#include <QEventLoop>
#include <QMessageBox>

#include "platform/window/form_host.h"
#include "platform/window/form_window.h"

namespace platform::window {

std::function<void(QMessageBox*)> QtErrorBox::onShown;

void QtErrorBox::show(const std::string& text) {
    if (host_ != nullptr && host_->closed()) return;

    QMessageBox box;
    box.setWindowTitle(QString());
    box.setText(QString::fromStdString(text));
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
    if (box.isVisible()) wait.exec();
}

}  // namespace platform::window
