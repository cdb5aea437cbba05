#pragma once

class QPainter;
class QPalette;

namespace platform::grid {

class GridModel;

// Paints the cells of the model that show in its viewport, and nothing else.
void paintGrid(QPainter& painter, const GridModel& model, const QPalette& palette);

}  // namespace platform::grid
