#pragma once

#include <QAbstractScrollArea>

#include "platform/grid/grid_listeners.h"

namespace platform::grid {

class GridModel;

// The grid on screen: paints the visible cells of a GridModel and feeds it the user's
// presses, drags and keys. Keeps Tab for itself; Shift+Tab leaves as usual.
// Any number of widgets may show one model; the model must outlive them.
class GridWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridWidget(GridModel& model, QWidget* parent = nullptr);
    GridModel& model() { return model_; }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onModelChanged();
    void syncScrollBars();
    void showPointerShape(QPoint at);

    GridModel& model_;
    unsigned syncedRevision_ = 0;
    bool syncing_ = false;
    bool resync_ = false;
    // A list writes every cell in turn: one repaint request until the paint serves them all.
    bool repaintRequested_ = false;
    Listeners::Subscription modelChanged_;
};

}  // namespace platform::grid
