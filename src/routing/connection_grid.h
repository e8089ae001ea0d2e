#pragma once

// The connection grid of the matrix settings window: the wall's cells, each showing the matrix
// output cabled to one processor input of its unit; the last clicked cell is highlighted.

#include "wall/unit_cell_grid.h"

namespace velmora {

class ConnectionGrid final : public UnitCellGrid {
    Q_OBJECT
public:
    using UnitCellGrid::UnitCellGrid;

    // The last cell clicked or reached with the arrow keys.
    int currentUnit() const override;
    // The unit's number, then the output printed in its cell: the cell shows no number itself.
    QString accessibleCellName(int unit) const override;

signals:
    void cellClicked(int unit);
    void cellDoubleClicked(int unit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // An arrow key, with Shift or not, clicks the next cell (the grid selects one cell only);
    // Return does what a double-click on the current cell does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void click(int unit);

    int current_ = 1;
};

} // namespace velmora
