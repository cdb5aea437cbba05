#include "platform/grid/grid_painter.h"

#include <qdrawutil.h>

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "platform/grid/grid_model.h"
#include "platform/grid/right_to_left.h"

namespace platform::grid {

namespace {

const QColor kBackground(255, 255, 255);
const QColor kText(0, 0, 0);
const QColor kLines(192, 192, 192);
const QColor kCursorFrame(10, 36, 106);
constexpr int kTextMargin = 3;
constexpr int kFrameWidth = 2;

QRect toQRect(const Span& row, const Span& column) {
    return QRect(column.start, row.start, column.size, row.size);
}

// The part of text that shows in a cell width pixels wide. Laying out a text costs its
// whole length on every paint, while the cell shows only its start: a start already
// wider than the cell draws the same pixels. Not so for a right-to-left run, which a cut
// would reorder: such a text is drawn whole.
QString shownPart(const std::string& text, const QFontMetrics& metrics, int width) {
    for (std::size_t bytes = 4 * static_cast<std::size_t>(std::max(width, 0)) + 64;
         bytes < text.size(); bytes *= 4) {
        std::size_t cut = bytes;
        // Back to the start of a character; a stray continuation byte stands alone.
        for (int i = 0; i < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++i) --cut;
        const QString start = QString::fromUtf8(text.data(), static_cast<qsizetype>(cut));
        if (hasRightToLeft(start)) break;
        if (metrics.horizontalAdvance(start) > width) return start;
    }
    return QString::fromStdString(text);
}

void drawText(QPainter& painter, const QRect& cell, const std::string& text) {
    if (text.empty()) return;
    // Leading spaces are part of the header texts: draw the text as given.
    const QRect inside = cell.adjusted(kTextMargin, 0, -kTextMargin, 0);
    painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     shownPart(text, painter.fontMetrics(), inside.width()));
}

void drawHeader(QPainter& painter, const QRect& cell, const QPalette& palette,
                const std::string& text) {
    if (cell.isEmpty()) return;
    qDrawShadePanel(&painter, cell, palette, false, 1, &palette.brush(QPalette::Button));
    painter.setPen(palette.color(QPalette::ButtonText));
    drawText(painter, cell, text);
}

void drawFrame(QPainter& painter, const QRect& cell) {
    QRect inner = cell.adjusted(0, 0, -1, -1);  // inside the grid lines
    painter.fillRect(inner.left(), inner.top(), inner.width(), kFrameWidth, kCursorFrame);
    painter.fillRect(inner.left(), inner.bottom() - kFrameWidth + 1, inner.width(), kFrameWidth,
                     kCursorFrame);
    painter.fillRect(inner.left(), inner.top(), kFrameWidth, inner.height(), kCursorFrame);
    painter.fillRect(inner.right() - kFrameWidth + 1, inner.top(), kFrameWidth, inner.height(),
                     kCursorFrame);
}

void drawDataCells(QPainter& painter, const GridModel& model, const std::vector<Span>& rows,
                   const std::vector<Span>& columns) {
    painter.setPen(kText);
    for (size_t r = 1; r < rows.size(); ++r)
        for (size_t c = 1; c < columns.size(); ++c)
            drawText(painter, toQRect(rows[r], columns[c]),
                     model.GetCellData(rows[r].index, columns[c].index, 1));
    if (rows.size() < 2 || columns.size() < 2) return;
    // One line right of and below each data cell.
    int top = rows[1].start;
    int bottom = rows.back().start + rows.back().size - 1;
    int left = columns[1].start;
    int right = columns.back().start + columns.back().size - 1;
    painter.setPen(kLines);
    for (size_t c = 1; c < columns.size(); ++c) {
        int x = columns[c].start + columns[c].size - 1;
        painter.drawLine(x, top, x, bottom);
    }
    for (size_t r = 1; r < rows.size(); ++r) {
        int y = rows[r].start + rows[r].size - 1;
        painter.drawLine(left, y, right, y);
    }
}

void drawHeaders(QPainter& painter, const GridModel& model, const QPalette& palette,
                 const std::vector<Span>& rows, const std::vector<Span>& columns) {
    for (const Span& column : columns)
        drawHeader(painter, toQRect(rows[0], column), palette,
                   model.GetCellData(0, column.index, 1));
    for (size_t r = 1; r < rows.size(); ++r)
        drawHeader(painter, toQRect(rows[r], columns[0]), palette,
                   model.GetCellData(rows[r].index, 0, 1));
}

}  // namespace

void paintGrid(QPainter& painter, const GridModel& model, const QPalette& palette) {
    const auto rows = model.VisibleRows();
    const auto columns = model.VisibleColumns();
    painter.fillRect(painter.viewport(), kBackground);
    if (rows.empty() || columns.empty()) return;
    drawDataCells(painter, model, rows, columns);
    drawHeaders(painter, model, palette, rows, columns);
    if (auto cell = model.CellRect(model.取光标行号(), model.取光标列号()))
        drawFrame(painter, QRect(cell->x, cell->y, cell->width, cell->height));
}

}  // namespace platform::grid
