#pragma once

// The wall as a grid of unit cells with the main window's selection behaviour.

#include "state/shared_state.h"
#include "unit_cell_grid.h"

#include <QColor>

#include <functional>
#include <vector>

namespace velmora {

inline const QColor kSelectedCellColour(128, 128, 255);

class WallGrid : public UnitCellGrid {
    Q_OBJECT
public:
    explicit WallGrid(SharedState& state, QWidget* parent = nullptr);

    // The colour of a cell that is not highlighted; white unless set (custom unit colours).
    void setUnselectedColour(std::function<QColor(int unit)> colour)
    {
        unselectedColour_ = std::move(colour);
    }

    // Builds the cells for the wall size in effect: numbers only, every cell unselected.
    void rebuild() { build(false); }
    // The same with every cell white, custom colours or not (a new wall size).
    void rebuildWhite() { build(true); }
    // Every cell: highlighted inside the selection, else unselected; caption full or with the exception.
    void repaintSelection(bool fullCaptions);
    void SetSelectedSource(const QString& label);
    // Clears the cell and prints its caption from its labels by the caption rule; the colour stays.
    void reprintLabels(int unit);
    // A drag begun in another window (the roaming rectangle) carried over the grid: the end
    // corner follows it to the cell under globalPos, as it follows the grid's own drags.
    void dragOverAt(const QPoint& globalPos);

    QColor unselectedColour(int unit) const;

signals:
    void rightPressed(int unit);
    void doubleClicked(int unit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void build(bool white);
    void dragOver(int unit);
    QString caption(int unit, bool full) const;

    SharedState& state_;
    std::function<QColor(int)> unselectedColour_;
    int dragging_ = 0; // the unit the drag started on, 0 when none
    int lastDragUnit_ = 0;
};

} // namespace velmora
