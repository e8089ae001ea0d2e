#include "wall_grid.h"

#include "unit_numbering.h"

#include <QMouseEvent>

namespace velmora {

WallGrid::WallGrid(SharedState& state, QWidget* parent) : UnitCellGrid(parent), state_(state)
{
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(false);
}

QColor WallGrid::unselectedColour(int unit) const
{
    return unselectedColour_ ? unselectedColour_(unit) : QColor(Qt::white);
}

QString WallGrid::caption(int unit, bool full) const
{
    return cellCaption(unit, state_.UnitSourceLabel[unit], state_.UnitMatrixLabel[unit], full);
}

void WallGrid::build(bool white)
{
    const int n = state_.unitCount();
    if (static_cast<int>(state_.UnitSourceLabel.size()) != n + 1 ||
        static_cast<int>(state_.UnitMatrixLabel.size()) != n + 1)
        state_.resetUnitLabels(); // the label tables always match the cells
    resetCells(state_.settings.Hnumber, state_.settings.Vnumber);
    for (int u = 1; u <= n; ++u)
        paintCell(u, white ? QColor(Qt::white) : unselectedColour(u), QLatin1Char(' ') + QString::number(u));
}

void WallGrid::reprintLabels(int unit)
{
    if (unit >= 1 && unit <= cellCount() && unit < static_cast<int>(state_.UnitSourceLabel.size()))
        paintCell(unit, cellColour(unit), caption(unit, false));
}

void WallGrid::repaintSelection(bool fullCaptions)
{
    const int h = state_.settings.Hnumber;
    for (int u = 1; u <= cellCount(); ++u) {
        const bool selected = state_.selection.contains(unitColumn(h, u), unitRow(h, u));
        paintCell(u, selected ? kSelectedCellColour : unselectedColour(u), caption(u, fullCaptions));
    }
}

void WallGrid::SetSelectedSource(const QString& label)
{
    const int h = state_.settings.Hnumber;
    const UnitSelection& sel = state_.selection;
    for (int row = sel.minRow(); row <= sel.maxRow(); ++row) {
        for (int col = sel.minCol(); col <= sel.maxCol(); ++col) {
            const int u = unitNumber(h, col, row);
            if (u < 1 || u > cellCount())
                continue;
            state_.UnitSourceLabel[u] = label;
            state_.UnitMatrixLabel[u].clear();
            reprintLabels(u);
        }
    }
}

void WallGrid::mousePressEvent(QMouseEvent* event)
{
    const int u = unitAt(event->position().toPoint());
    if (u == 0)
        return;
    const int h = state_.settings.Hnumber;
    const int col = unitColumn(h, u), row = unitRow(h, u);
    if (event->button() == Qt::LeftButton) {
        state_.selection.SelStartCol = col;
        state_.selection.SelStartRow = row;
        // Every cell is repainted, u alone highlighted, all with their full captions.
        for (int k = 1; k <= cellCount(); ++k) {
            paintCell(k, k == u ? kSelectedCellColour : unselectedColour(k), caption(k, true));
        }
        // The end corner follows the pointer from u itself; the cells are repainted from the
        // first movement on, so a plain press leaves the full captions standing.
        state_.selection.SelEndCol = col;
        state_.selection.SelEndRow = row;
        dragging_ = u;
        lastDragUnit_ = 0;
    } else if (event->button() == Qt::RightButton) {
        if (cellColour(u) == unselectedColour(u)) {
            state_.selection.selectOnly(col, row);
            for (int k = 1; k <= cellCount(); ++k) {
                paintCell(k, k == u ? kSelectedCellColour : unselectedColour(k), caption(k, true));
            }
        }
        state_.CurrentUnit = u;
        emit rightPressed(u);
    }
}

void WallGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (dragging_ == 0 || !(event->buttons() & Qt::LeftButton))
        return;
    if (const int u = unitAt(event->position().toPoint()))
        dragOver(u);
}

void WallGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragging_ = 0;
}

void WallGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only the left button double-clicks; a quick second right press is a right press again.
    if (event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    if (const int u = unitAt(event->position().toPoint()))
        emit doubleClicked(u);
}

void WallGrid::dragOverAt(const QPoint& globalPos)
{
    const int u = unitAt(mapFromGlobal(globalPos));
    if (u == 0)
        return;
    // The last cell of an earlier drag may no longer be the end corner (a right press moved it).
    const int h = state_.settings.Hnumber;
    if (state_.selection.SelEndCol != unitColumn(h, u) || state_.selection.SelEndRow != unitRow(h, u))
        lastDragUnit_ = 0;
    dragOver(u);
}

void WallGrid::dragOver(int unit)
{
    if (unit == lastDragUnit_)
        return; // still over the same cell: nothing changes
    lastDragUnit_ = unit;
    const int h = state_.settings.Hnumber;
    state_.selection.SelEndCol = unitColumn(h, unit);
    state_.selection.SelEndRow = unitRow(h, unit);
    repaintSelection(false);
}

} // namespace velmora
