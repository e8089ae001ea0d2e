/*
 * Draws a wall of cells in one widget and maps pixels back to units. Callers size it with
 * resetCells() and then fill it with paintCell(), which stores the contents and schedules a
 * repaint; paintEvent() draws from that store alone. Until the first reset the store is empty,
 * cellCount() is -1, and no cell is drawn or hit.
 */
#include "unit_cell_grid.h"

#include "unit_numbering.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace velmora {

int cellIndexAt(int pos, int extent, int count)
{
    if (count <= 0 || pos < 0 || pos >= extent)
        return -1;
    // The first guess from the division, then moved onto the drawn edges.
    int i = std::clamp(static_cast<int>(static_cast<long long>(pos) * count / extent), 0, count - 1);
    while (i > 0 && pos < cellEdge(i, extent, count))
        --i;
    // With 3 cells over 10 pixels the edges are 0, 3, 6 and 10. Pixel 3 is first guessed as 3 * 3
    // / 10 = 0, then moved to cell 1 because it lies on that cell's edge.
    while (i < count - 1 && pos >= cellEdge(i + 1, extent, count))
        ++i;
    return i;
}

UnitCellGrid::UnitCellGrid(QWidget* parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent() has to fill the whole exposed
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void UnitCellGrid::resetCells(int columns, int rows)
{
    columns_ = std::max(1, columns);
    rows_ = std::max(1, rows);
    const int n = columns_ * rows_;
    // Entry 0 is a spare, so that unit numbers from 1 index the tables directly.
    back_.assign(n + 1, QColor(Qt::white));
    text_.assign(n + 1, QString());
    update();
}

void UnitCellGrid::paintCell(int unit, const QColor& back, const QString& text)
{
    if (unit < 1 || unit >= static_cast<int>(back_.size()))
        return;
    if (back_[unit] == back && text_[unit] == text)
        return;
    back_[unit] = back;
    text_[unit] = text;
    update(cellRect(unit));
}

QRect UnitCellGrid::cellRect(int unit) const
{
    const int c = unitColumn(columns_, unit) - 1, r = unitRow(columns_, unit) - 1;
    const int left = cellEdge(c, width(), columns_), right = cellEdge(c + 1, width(), columns_);
    const int top = cellEdge(r, height(), rows_), bottom = cellEdge(r + 1, height(), rows_);
    // Taking the size from both edges spreads the remainder without gaps: 10 pixels over 3 columns
    // give widths 3, 3 and 4.
    return QRect(left, top, right - left, bottom - top);
}

int UnitCellGrid::unitAt(const QPoint& pos) const
{
    const int c = cellIndexAt(pos.x(), width(), columns_);
    const int r = cellIndexAt(pos.y(), height(), rows_);
    if (c < 0 || r < 0)
        return 0;
    const int u = unitNumber(columns_, c + 1, r + 1);
    return u <= cellCount() ? u : 0;
}

void UnitCellGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::white);
    for (int u = 1; u <= cellCount(); ++u) {
        const QRect r = cellRect(u);
        if (!r.intersects(event->rect()))
            continue;
        p.fillRect(r, back_[u]);
        p.setPen(Qt::black);
        // drawRect() outlines one pixel beyond the given size, so the rectangle is shrunk to stay
        // inside its cell.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r.adjusted(2, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text_[u]);
    }
}

void UnitCellGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    update();
}

} // namespace velmora
