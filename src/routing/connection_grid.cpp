/*
 * Turns mouse and keyboard input on the cells into two signals. The mouse and the arrow keys share
 * click(), and what a click means for the cell's colour or the stored connection is left to
 * whoever listens.
 */
#include "connection_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace velmora {

int ConnectionGrid::currentUnit() const
{
    // Clamped on reading because current_ can outlast a change of wall size: with 6 cells a stored
    // 9 reads as 6, and an empty grid gives 0.
    return cellCount() > 0 ? std::clamp(current_, 1, cellCount()) : 0;
}

QString ConnectionGrid::accessibleCellName(int unit) const
{
    return unit >= 1 && unit <= cellCount() ? QString::number(unit) + cellText(unit) : QString();
}

void ConnectionGrid::click(int unit)
{
    // Set before the signal, so a slot that asks for currentUnit() already gets the new cell.
    current_ = unit;
    emit cellClicked(unit);
    cellStateChanged();
}

void ConnectionGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int u = unitAt(event->position().toPoint()))
        click(u);
}

void ConnectionGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int u = unitAt(event->position().toPoint()))
        emit cellDoubleClicked(u);
}

void ConnectionGrid::keyPressEvent(QKeyEvent* event)
{
    const KeyCommand command = keyCommand(*event);
    switch (command.kind) {
    case KeyCommand::Step:
    case KeyCommand::Extend:
        if (command.unit)
            click(command.unit);
        break;
    case KeyCommand::Activate:
        // A double-click delivers its click first.
        click(command.unit);
        emit cellDoubleClicked(command.unit);
        break;
    case KeyCommand::Menu: // no menu on this grid
    case KeyCommand::None:
        UnitCellGrid::keyPressEvent(event);
        break;
    }
}

} // namespace velmora
