/*
 * Links a GridModel to a Qt scroll area. Mouse, key, resize and scroll events go to the model; its
 * change notices come back as a repaint request and, when the layout revision has moved, a new
 * setting of the scroll bars. Model rows and columns scroll from 1, since 0 is the header, while
 * the bars count from 0, so each crossing adds or subtracts one. While syncing_ is set the bars
 * follow the model and their own movements are not sent back to it.
 */
#include "platform/grid/grid_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "platform/grid/grid_model.h"
#include "platform/grid/grid_painter.h"

namespace platform::grid {

namespace {

std::optional<GridKey> gridKey(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Up:
            return GridKey::Up;
        case Qt::Key_Down:
            return GridKey::Down;
        case Qt::Key_Left:
            return GridKey::Left;
        case Qt::Key_Right:
            return GridKey::Right;
        case Qt::Key_PageUp:
            return GridKey::PageUp;
        case Qt::Key_PageDown:
            return GridKey::PageDown;
        case Qt::Key_Home:
            return GridKey::Home;
        case Qt::Key_End:
            return GridKey::End;
        case Qt::Key_Tab:
            return GridKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return GridKey::Enter;
        default:
            return std::nullopt;
    }
}

// Other modifiers, such as the keypad flag, do not count. Qt normally reports Shift+Tab as
// Key_Backtab, which gridKey does not map either.
bool isPlainTab(const QKeyEvent& event) {
    constexpr auto others = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return event.key() == Qt::Key_Tab && !(event.modifiers() & others);
}

// Enough rounds for the scroll bars to settle after one showing or hiding the other.
constexpr int kSyncRounds = 4;

}  // namespace

GridWidget::GridWidget(GridModel& model, QWidget* parent)
    : QAbstractScrollArea(parent), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and the pointer would not change
    // shape over a divider.
    viewport()->setMouseTracking(true);
    // paintGrid fills the whole viewport first, so Qt need not erase it.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    modelChanged_ = model_.onChanged([this] { onModelChanged(); });
    model_.SetViewportSize(viewport()->width(), viewport()->height());
    // Needed even after the line above: SetViewportSize returns early when the model already has
    // that size, as with a second widget of equal size.
    syncScrollBars();
}

void GridWidget::onModelChanged() {
    if (!repaintRequested_) {
        repaintRequested_ = true;
        viewport()->update();
    }
    if (model_.LayoutRevision() != syncedRevision_) syncScrollBars();
}

void GridWidget::syncScrollBars() {
    if (syncing_) {
        resync_ = true;  // a scroll bar came or went and resized the viewport
        return;
    }
    syncing_ = true;
    for (int round = 0; round < kSyncRounds; ++round) {
        resync_ = false;
        // Recorded before the ranges are read: a layout change during the round then differs from
        // it, and the nested call sets resync_ for another round.
        syncedRevision_ = model_.LayoutRevision();
        verticalScrollBar()->setRange(0, model_.MaxFirstRow() - 1);
        verticalScrollBar()->setPageStep(model_.PageRows());
        verticalScrollBar()->setValue(model_.FirstVisibleRow() - 1);
        horizontalScrollBar()->setRange(0, model_.MaxFirstColumn() - 1);
        horizontalScrollBar()->setValue(model_.FirstVisibleColumn() - 1);
        if (!resync_) break;
    }
    syncing_ = false;
}

bool GridWidget::event(QEvent* event) {
    // Tab moves the cursor, never the focus; QWidget would move the focus first.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isPlainTab(*key)) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void GridWidget::paintEvent(QPaintEvent*) {
    // Cleared before painting, so a change that arrives from here on can request the next paint.
    repaintRequested_ = false;
    QPainter painter(viewport());
    paintGrid(painter, model_, palette());
}

void GridWidget::resizeEvent(QResizeEvent*) {
    model_.SetViewportSize(viewport()->width(), viewport()->height());
}

void GridWidget::scrollContentsBy(int, int) {
    // setRange and setValue in syncScrollBars land here too. Passing them on would give the model
    // one bar's new value with the other's old one.
    if (syncing_) return;
    // Both values are sent whichever bar moved: 0 and 4 make row 1 and column 5 the first shown.
    model_.SetScroll(verticalScrollBar()->value() + 1, horizontalScrollBar()->value() + 1);
}

void GridWidget::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton)
        model_.MousePress(at.x(), at.y(), MouseButton::Left);
    else if (event->button() == Qt::RightButton)
        model_.MousePress(at.x(), at.y(), MouseButton::Right);
}

// The second press of a double click is a press like any other.
void GridWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void GridWidget::mouseMoveEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    // A move event has no button() of its own, so the held buttons are tested. During a left drag
    // the pointer keeps the shape it had.
    if (event->buttons() & Qt::LeftButton)
        model_.MouseMove(at.x(), at.y());
    else
        showPointerShape(at);
}

void GridWidget::mouseReleaseEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) model_.MouseRelease(at.x(), at.y(), MouseButton::Left);
}

void GridWidget::keyPressEvent(QKeyEvent* event) {
    auto key = gridKey(*event);
    // Ctrl+Tab gets here through the base class; ignoring it lets the parent widget have it.
    if (!key || (*key == GridKey::Tab && !isPlainTab(*event))) {
        // No cell is editable: typing, F2, Delete, cut and paste change nothing here.
        event->ignore();
        return;
    }
    model_.KeyPress(*key, event->modifiers() & Qt::ControlModifier);
    event->accept();
}

void GridWidget::showPointerShape(QPoint at) {
    switch (model_.HitTest(at.x(), at.y()).kind) {
        case Hit::Kind::ColumnDivider:
            viewport()->setCursor(Qt::SplitHCursor);
            break;
        case Hit::Kind::RowDivider:
            viewport()->setCursor(Qt::SplitVCursor);
            break;
        default:
            viewport()->unsetCursor();
    }
}

}  // namespace platform::grid
