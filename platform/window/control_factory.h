#pragma once

#include "platform/core/form_design.h"

class QPalette;
class QWidget;

namespace platform::grid {
class GridModel;
}

namespace platform::window {

// The colours every control starts from: button face behind, black text, white boxes.
QPalette formPalette(const QPalette& base);

// A label, edit box, button or group box inside parent, placed and set up as designed.
QWidget* makeControl(const ControlDesign& design, QWidget& parent);

// The grid inside parent, a view of model, placed as designed.
QWidget* makeGrid(const ControlDesign& design, grid::GridModel& model, QWidget& parent);

// The least height of a single-line box: one line of its font within the sunken edge.
int minimumEditHeight(const QWidget& edit);

}  // namespace platform::window
