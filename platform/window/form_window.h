#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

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
    // Creates the platform's window and learns the frame around the client area, where the
    // platform can tell before the window is shown.
    void prepareFrame();
    // Puts the frame's top-left there; held until the window stands in its frame.
    void placeFrameAt(QPoint outerTopLeft);

signals:
    void closed();

protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QMargins frameMargins() const;
    void fitFrame();
    void markClosed();

    QSize outer_;
    std::optional<QMargins> expectedFrame_;
    std::optional<QPoint> pendingPlace_;
    bool closed_ = false;
};

}  // namespace platform::window
