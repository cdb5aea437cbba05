#pragma once

#include <QAbstractScrollArea>

namespace platform::grid {

class GridModel;

// The grid on screen: paints the visible cells of a GridModel and feeds it the user's
// presses, drags and keys. Keeps Tab for itself.
class GridWidget : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit GridWidget(GridModel& model, QWidget* parent = nullptr);
    GridModel& model() { return model_; }

private:
    GridModel& model_;
};

}  // namespace platform::grid
