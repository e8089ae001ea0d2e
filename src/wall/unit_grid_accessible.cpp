/*
 * Presents the grid to assistive tools as a table whose cells are made only when asked for. A
 * factory hands Qt a table interface for the grid; the table turns positions, points and indexes
 * into unit numbers and passes them all through cell(), which finds or registers the cell's
 * interface. Cells keep just the grid and their unit number and read the rest live. Qt's registry
 * owns them, while the table keeps their ids and must delete them when the wall shrinks or the
 * table itself goes.
 */
#include "unit_grid_accessible.h"

#include "unit_cell_grid.h"
#include "unit_numbering.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace velmora {

namespace {

// One unit's cell. It holds no text of its own: everything is read from the grid when asked, so a
// repaint needs no notice, and a cell of a unit the wall no longer has is simply invalid.
class UnitCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // The grid is held weakly, so a cell that a tool still keeps after the grid's end turns
    // invalid instead of pointing at freed memory.
    UnitCellAccessible(UnitCellGrid* grid, int unit) : grid_(grid), unit_(unit) {}

    bool isValid() const override { return grid_ && unit_ >= 1 && unit_ <= grid_->cellCount(); }
    // A cell is no QObject of its own, which is why window() has to go through the table.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        QAccessibleInterface* table = parent();
        return table ? table->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt keeps one interface per object, so this yields the same table each time; indexOfChild
    // depends on that when it compares addresses.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? grid_->accessibleCellName(unit_) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = grid_->cellRect(unit_);
        // Tools expect screen coordinates, while cellRect answers in those of the widget. Only the
        // corner needs mapping.
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Must return before the lines below, which use the grid and would fail once it is gone.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.selectable = true;
        s.selected = isSelected();
        s.focusable = true;
        s.focused = grid_->hasFocus() && grid_->currentUnit() == unit_;
        s.invisible = !grid_->isVisible();
        s.disabled = !grid_->isEnabled();
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // Tools reach the row, column and selection of a cell only through this cast; other
        // interface types are refused with null.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                    : nullptr;
    }

    bool isSelected() const override { return isValid() && grid_->isUnitSelected(unit_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Units, columns and rows count from 1 in the grid but from 0 here, with -1 for an invalid
    // cell. The place is worked out from the present width: when a wall of 4 columns becomes one
    // of 2, unit 3 goes from row 0, column 2 to row 1, column 0.
    int columnIndex() const override { return isValid() ? unitColumn(grid_->columns(), unit_) - 1 : -1; }
    int rowIndex() const override { return isValid() ? unitRow(grid_->columns(), unit_) - 1 : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<UnitCellGrid> grid_;
    int unit_;
};

// The grid: its children are the cells, unit u at index u - 1.
class UnitGridAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit UnitGridAccessible(UnitCellGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The cells sit in Qt's registry, not in this object, so they would stay behind if they were
    // not deleted here.
    ~UnitGridAccessible() override { dropCellsFrom(0); }

    int childCount() const override { return grid()->cellCount(); }
    QAccessibleInterface* child(int index) const override { return cell(index + 1); }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The const_cast is needed because tableCellInterface() is not const; nothing is changed
        // through it.
        const QAccessibleTableCellInterface* c =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!c || c->table() != this)
            return -1;
        // The inverse of child(): row 1, column 2 of a wall with 4 columns gives 1 * 4 + 2 = 6,
        // which is unit 7.
        return c->rowIndex() * grid()->columns() + c->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // A point outside the cells gives unit 0, which cell() answers with null.
        return cell(grid()->unitAt(grid()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface* focusChild() const override
    {
        // The same holds for a focused grid without a current cell: unit 0 becomes null.
        return grid()->hasFocus() ? cell(grid()->currentUnit()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Checked before the conversion, since a column too far would name a cell of the next row:
        // in 4 columns, row 0 and column 4 would come out as unit 5.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(unitNumber(grid()->columns(), column + 1, row + 1));
    }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        // Selection is asked of the grid for each unit, so this makes interfaces only for the
        // selected cells.
        QList<QAccessibleInterface*> cells;
        for (int u = 1; u <= grid()->cellCount(); ++u)
            if (grid()->isUnitSelected(u))
                cells.append(cell(u));
        return cells;
    }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return grid()->columns(); }
    int rowCount() const override { return grid()->rows(); }
    QList<int> selectedColumns() const override
    {
        QList<int> columns;
        // Built on the test for whole columns, so a selection that covers part of a column adds
        // nothing here.
        for (int c = 0; c < columnCount(); ++c)
            if (isColumnSelected(c))
                columns.append(c);
        return columns;
    }
    QList<int> selectedRows() const override
    {
        QList<int> rows;
        for (int r = 0; r < rowCount(); ++r)
            if (isRowSelected(r))
                rows.append(r);
        return rows;
    }
    // A row or column counts as selected when every cell in it is.
    bool isColumnSelected(int column) const override
    {
        for (int r = 1; r <= rowCount(); ++r)
            if (!grid()->isUnitSelected(unitNumber(columnCount(), column + 1, r)))
                return false;
        // The range is tested as well because an index outside the wall can still map onto real
        // units, and the loop alone might then find them all selected.
        return column >= 0 && column < columnCount();
    }
    bool isRowSelected(int row) const override
    {
        for (int c = 1; c <= columnCount(); ++c)
            if (!grid()->isUnitSelected(unitNumber(columnCount(), c, row + 1)))
                return false;
        return row >= 0 && row < rowCount();
    }
    // The grids select from their own mouse and keys only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // Only cells beyond the new count go. From 16 units to 9, those of 10 to 16 are deleted; the
    // rest keep their ids and read their new contents from the grid.
    void modelChange(QAccessibleTableModelChangeEvent*) override { dropCellsFrom(grid()->cellCount()); }

private:
    // The cast holds because the constructor takes nothing but a UnitCellGrid.
    UnitCellGrid* grid() const { return static_cast<UnitCellGrid*>(widget()); }

    // The cell of unit u, made on first use and kept by Qt's registry until the grid goes or
    // the wall shrinks below it.
    QAccessibleInterface* cell(int unit) const
    {
        if (unit < 1 || unit > grid()->cellCount())
            return nullptr;
        // Repeats the trimming of modelChange, since the grid reports a reset only while
        // accessibility is active and may have shrunk unannounced.
        if (static_cast<int>(cells_.size()) > grid()->cellCount())
            dropCellsFrom(grid()->cellCount());
        // Grows just far enough: asking first for unit 5 makes five places, four of them still 0.
        // It must come before the reference below, because growing may move the vector's storage.
        if (static_cast<int>(cells_.size()) < unit)
            cells_.resize(unit, 0);
        QAccessible::Id& id = cells_[unit - 1];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(new UnitCellAccessible(grid(), unit));
        return QAccessible::accessibleInterface(id);
    }
    void dropCellsFrom(int count) const
    {
        // Deleting the id also destroys the interface behind it. Places that are still 0 never had
        // one.
        for (std::size_t i = count; i < cells_.size(); ++i)
            if (cells_[i] != 0)
                QAccessible::deleteAccessibleInterface(cells_[i]);
        if (static_cast<int>(cells_.size()) > count)
            cells_.resize(count);
    }

    // Mutable because Qt's const queries make cells on first use.
    mutable std::vector<QAccessible::Id> cells_; // unit u at u - 1; 0 while not yet made
};

QAccessibleInterface* unitGridFactory(const QString& className, QObject* object)
{
    // Qt calls the factory with the object's own class name and then those of its base classes, so
    // grids derived from UnitCellGrid are matched too. Null for anything else lets Qt go on
    // looking.
    if (className == QLatin1String(UnitCellGrid::staticMetaObject.className()) && object->isWidgetType())
        return new UnitGridAccessible(static_cast<UnitCellGrid*>(object));
    return nullptr;
}

} // namespace

void installUnitGridAccessibility()
{
    // The static's initialiser runs once, at the first grid, so further grids do not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(&unitGridFactory);
        return true;
    }();
    (void)installed;
}

} // namespace velmora
