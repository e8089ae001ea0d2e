/*
 * Turns left clicks into unit signals; a unit of 0 means no cell was hit.
 */
#include "connection_grid.h"

#include <QMouseEvent>

namespace velmora {

void ConnectionGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int u = unitAt(event->position().toPoint()))
        emit cellClicked(u);
}

// Qt delivers the first press to mousePressEvent, so cellClicked comes before this signal.
void ConnectionGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const int u = unitAt(event->position().toPoint()))
        emit cellDoubleClicked(u);
}

} // namespace velmora
