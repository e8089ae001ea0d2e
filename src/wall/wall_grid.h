#pragma once

// The wall as a grid of unit cells with the main window's selection behaviour.

#include "state/shared_state.h"
#include "unit_cell_grid.h"

#include <QColor>

#include <functional>
#include <vector>

namespace velmora {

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

    // The end corner of the selection: the cell a drag or Shift and an arrow key moves.
    int currentUnit() const override;
    // Inside the selection, whatever colour the cell shows.
    bool isUnitSelected(int unit) const override;

signals:
    void rightPressed(int unit);
    void doubleClicked(int unit);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The keyboard does what the mouse does at the current cell: an arrow a press and release on
    // the next cell, Shift and an arrow a drag onto it, Return a double-click, the menu key or
    // Shift+F10 a right press.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void build(bool white);
    // A left press on the unit: it alone is selected and every cell shows its full caption.
    void leftPress(int unit);
    void rightPress(int unit);
    // Every cell repainted with its full caption, the unit alone highlighted.
    void highlightOnly(int unit);
    // The drag is over the unit's cell.
    void dragOver(int unit);
    // The end corner moves to the unit and the selection is repainted as a drag repaints it.
    void extendTo(int unit);
    QString caption(int unit, bool full) const;

    SharedState& state_;
    std::function<QColor(int)> unselectedColour_;
    int dragging_ = 0; // the unit the drag started on, 0 when none
    int lastDragUnit_ = 0;
};

} // namespace velmora
