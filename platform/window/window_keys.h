#pragma once

#include <QObject>
#include <vector>

class QWidget;

namespace platform::window {

// The window's own keys, ahead of the focused control: Esc closes the window, Enter does
// nothing, Tab and Shift+Tab walk the tab order (Tab stays with a control that keeps it).
class WindowKeys : public QObject {
    Q_OBJECT
public:
    WindowKeys(QWidget& window, std::vector<QWidget*> tabOrder, std::vector<QWidget*> keepTab);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int placeOf(QWidget* w) const;
    bool keepsTab(int place) const;
    void moveFocus(int from, int step);

    QWidget& window_;
    std::vector<QWidget*> tabOrder_;
    std::vector<QWidget*> keepTab_;
};

}  // namespace platform::window
