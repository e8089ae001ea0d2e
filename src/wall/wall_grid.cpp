#include "wall_grid.h"

#include "unit_numbering.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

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
    if (event->button() == Qt::LeftButton) {
        leftPress(u);
        dragging_ = u;
    } else if (event->button() == Qt::RightButton) {
        rightPress(u);
    }
}

void WallGrid::leftPress(int unit)
{
    const int h = state_.settings.Hnumber;
    const int col = unitColumn(h, unit), row = unitRow(h, unit);
    state_.selection.SelStartCol = col;
    state_.selection.SelStartRow = row;
    highlightOnly(unit);
    // The end corner follows the pointer from the unit itself; the cells are repainted from the
    // first movement on, so a plain press leaves the full captions standing.
    state_.selection.SelEndCol = col;
    state_.selection.SelEndRow = row;
    lastDragUnit_ = 0;
    cellStateChanged();
}

void WallGrid::highlightOnly(int unit)
{
    for (int k = 1; k <= cellCount(); ++k)
        paintCell(k, k == unit ? kSelectedCellColour : unselectedColour(k), caption(k, true));
}

void WallGrid::rightPress(int unit)
{
    if (cellColour(unit) == unselectedColour(unit)) {
        const int h = state_.settings.Hnumber;
        state_.selection.selectOnly(unitColumn(h, unit), unitRow(h, unit));
        highlightOnly(unit);
        cellStateChanged();
    }
    state_.CurrentUnit = unit;
    emit rightPressed(unit);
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
    if (unit != lastDragUnit_) // while it stays over the same cell nothing changes
        extendTo(unit);
}

void WallGrid::extendTo(int unit)
{
    lastDragUnit_ = unit;
    const int h = state_.settings.Hnumber;
    state_.selection.SelEndCol = unitColumn(h, unit);
    state_.selection.SelEndRow = unitRow(h, unit);
    repaintSelection(false);
    cellStateChanged();
}

int WallGrid::currentUnit() const
{
    if (cellCount() < 1)
        return 0;
    // A corner left outside the cells by a smaller wall counts from the nearest cell.
    const int col = std::clamp(state_.selection.SelEndCol, 1, columns());
    const int row = std::clamp(state_.selection.SelEndRow, 1, rows());
    return unitNumber(columns(), col, row);
}

bool WallGrid::isUnitSelected(int unit) const
{
    const int h = state_.settings.Hnumber;
    return unit >= 1 && unit <= cellCount() &&
           state_.selection.contains(unitColumn(h, unit), unitRow(h, unit));
}

void WallGrid::keyPressEvent(QKeyEvent* event)
{
    const KeyCommand command = keyCommand(*event);
    switch (command.kind) {
    case KeyCommand::Step:
        if (command.unit)
            leftPress(command.unit);
        break;
    case KeyCommand::Extend:
        if (command.unit)
            extendTo(command.unit);
        break;
    case KeyCommand::Activate:
        // A double-click begins with a press, which makes the cell the selection.
        leftPress(command.unit);
        emit doubleClicked(command.unit);
        break;
    case KeyCommand::Menu:
        rightPress(command.unit);
        break;
    case KeyCommand::None:
        UnitCellGrid::keyPressEvent(event);
        break;
    }
}

void WallGrid::contextMenuEvent(QContextMenuEvent* event)
{
    // Some window systems report the menu key as a context-menu request besides, or instead of,
    // the key itself. A right press on the same cell twice ends as once, so both may act.
    if (event->reason() == QContextMenuEvent::Keyboard && currentUnit() != 0)
        rightPress(currentUnit());
    event->accept(); // a mouse's request: its right press did the work
}

} // namespace velmora
