/*
 * Blocks in a modal message box that gives the reason until the person dismisses it; a
 * QApplication must already exist.
 */
#include <QMessageBox>

#include "platform/window/load_failure.h"

namespace platform::window {

int showLoadFailure(const std::string& reason) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("错误"),
                    QStringLiteral("运行时出错!\n\n错误信息：") + QString::fromStdString(reason),
                    QMessageBox::Ok);
    box.exec();
    return -1;
}

}  // namespace platform::window
