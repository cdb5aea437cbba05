#pragma once

#include <QSize>
#include <QWidget>

namespace platform::window {

// A top-level window with a fixed frame whose outer size, frame included, stays at the
// design's size; it says once when it has closed.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QSize outerSize);
    ~FormWindow() override;

    bool isClosed() const { return closed_; }
    QSize outerSize() const { return outer_; }
    // Creates the platform's window, so that the frame around the client area is known.
    void prepareFrame();

signals:
    void closed();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void fitFrame();
    void markClosed();

    QSize outer_;
    bool closed_ = false;
};

}  // namespace platform::window
