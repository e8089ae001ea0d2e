#pragma once

// The connection grid of the matrix settings window: the wall's cells, each showing the matrix
// output cabled to one processor input of its unit; the last clicked cell is highlighted.

#include "wall/unit_cell_grid.h"

namespace velmora {

class ConnectionGrid final : public UnitCellGrid {
    Q_OBJECT
public:
    using UnitCellGrid::UnitCellGrid;

signals:
    void cellClicked(int unit);
    void cellDoubleClicked(int unit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace velmora
