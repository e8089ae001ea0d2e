/*
 * Reads the wall grid through Qt's accessibility interfaces and checks that what a screen reader
 * would be told agrees with the grid. The fixture starts the program and keeps the grid with its
 * table interface. Each test then changes labels, selection or wall size on the grid side and
 * reads the result back through the table and its cells. Child indexes count from 0 and unit
 * numbers from 1, so child 4 is unit 5.
 */
#include "support/program_fixture.h"
#include "wall/wall_grid.h"

#include <QAccessible>
#include <QApplication>

namespace velmora::testing {
namespace {

class WallGridAccessible : public ProgramFixture {
protected:
    // The fatal checks keep a test body from running, and dereferencing null, when the grid offers
    // no accessible table.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        grid = &start().grid();
        table = QAccessible::queryAccessibleInterface(grid);
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->tableInterface(), nullptr);
    }
    // Row and column count from 0. A place outside the wall gives null, so callers must stay in
    // range before using the result.
    QAccessibleInterface* cell(int row, int column) const
    {
        return table->tableInterface()->cellAt(row, column);
    }
    // Walks row by row, which is unit order: on a three-by-three wall, entry 4 comes from row 1,
    // column 1 and belongs to unit 5.
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < table->tableInterface()->rowCount(); ++r)
            for (int c = 0; c < table->tableInterface()->columnCount(); ++c)
                out << cell(r, c)->text(QAccessible::Name);
        return out;
    }
    // Cross-checks three reports of the selection while collecting it: the state flag, the cell
    // interface and the table's count. The checks are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::set<int> selectedUnits() const
    {
        std::set<int> units;
        for (int i = 0; i < table->childCount(); ++i) {
            QAccessibleInterface* c = table->child(i);
            EXPECT_EQ(c->state().selected, c->tableCellInterface()->isSelected()) << i;
            if (c->state().selected)
                units.insert(i + 1);
        }
        EXPECT_EQ(static_cast<int>(units.size()), table->tableInterface()->selectedCellCount());
        return units;
    }

    WallGrid* grid = nullptr;
    QAccessibleInterface* table = nullptr;
};

TEST_F(WallGridAccessible, TheCellsOfAThreeByThreeWallByName)
{
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->tableInterface()->rowCount(), 3);
    EXPECT_EQ(table->tableInterface()->columnCount(), 3);
    ASSERT_EQ(table->childCount(), 9);
    EXPECT_EQ(names(), QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    // Child 5, for instance, must be row 1, column 2. The hit test uses the cell's own rectangle,
    // as both work in screen coordinates.
    for (int i = 0; i < 9; ++i) {
        QAccessibleInterface* c = table->child(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c, cell(i / 3, i % 3));
        EXPECT_EQ(c->role(), QAccessible::Cell);
        EXPECT_EQ(c->parent(), table);
        EXPECT_EQ(table->indexOfChild(c), i);
        EXPECT_EQ(c->tableCellInterface()->rowIndex(), i / 3);
        EXPECT_EQ(c->tableCellInterface()->columnIndex(), i % 3);
        EXPECT_EQ(table->childAt(c->rect().center().x(), c->rect().center().y()), c);
    }
    EXPECT_EQ(cell(3, 0), nullptr);
    EXPECT_EQ(cell(0, -1), nullptr);

    // Named by the caption as drawn: the number, then the labels, or the number alone where the
    // caption rule hides them.
    program->state.selection = {2, 2, 2, 2};
    // This has to come before unit 5 gets its matrix label, because setting a source empties the
    // matrix labels of the selected units.
    grid->SetSelectedSource(" VGA");
    program->state.UnitMatrixLabel[5] = "--3";
    program->state.UnitSourceLabel[7] = " ";
    program->state.UnitMatrixLabel[7] = "--";
    // Short captions hide unit 7's labels because its source is blank; full captions show them
    // below.
    grid->repaintSelection(false);
    EXPECT_EQ(cell(1, 1)->text(QAccessible::Name), "5 VGA--3");
    EXPECT_EQ(cell(2, 0)->text(QAccessible::Name), "7");
    grid->repaintSelection(true);
    EXPECT_EQ(cell(2, 0)->text(QAccessible::Name), "7 --");
}

TEST_F(WallGridAccessible, SelectedAndFocusedFollowTheGrid)
{
    EXPECT_EQ(selectedUnits(), (std::set<int>{1}));
    focusWallGrid();
    // Right moves the selection from unit 1 to unit 2, the anchor. The Shift keys then move the
    // end corner to 3 and on to 6.
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(selectedUnits(), (std::set<int>{2, 3, 5, 6}));
    EXPECT_TRUE(table->tableInterface()->selectedRows().isEmpty());
    EXPECT_TRUE(table->tableInterface()->selectedColumns().isEmpty());

    // The current cell is the end corner the keys moved.
    EXPECT_TRUE(table->child(5)->state().focused);
    // Child 1 is unit 2, the anchor: selected, but not the current cell.
    EXPECT_FALSE(table->child(1)->state().focused);
    EXPECT_EQ(table->focusChild(), table->child(5));

    // Painted cells stay selected: the commands still go to them.
    grid->setUnselectedColour([](int) { return QColor(Qt::red); });
    // Unit 2 now has the unselected colour, so a selection worked out from colours would lose it.
    grid->paintCell(2, Qt::red, grid->cellText(2));
    EXPECT_EQ(selectedUnits(), (std::set<int>{2, 3, 5, 6}));

    // Whole rows, then the whole wall.
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left})
        QTest::keyClick(grid, key);
    // The plain arrows went from unit 6 to 3, 2 and 1; extending from there covers units 1 to 6.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        QTest::keyClick(grid, key, Qt::ShiftModifier);
    EXPECT_EQ(table->tableInterface()->selectedRows(), QList<int>({0, 1}));
    EXPECT_TRUE(table->tableInterface()->selectedColumns().isEmpty());
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(table->tableInterface()->selectedColumns(), QList<int>({0, 1, 2}));
    EXPECT_EQ(table->tableInterface()->selectedCellCount(), 9);
}

// A smaller wall: the table shrinks with it and the cells of the units gone are dropped.
TEST_F(WallGridAccessible, FollowsANewWallSize)
{
    // An id can still be looked up after the cell is gone, whereas a kept pointer could dangle.
    const QAccessible::Id gone = QAccessible::uniqueId(cell(2, 2));
    program->state.settings.Hnumber = 2;
    program->state.settings.Vnumber = 1;
    grid->rebuildWhite();
    EXPECT_EQ(table->tableInterface()->rowCount(), 1);
    EXPECT_EQ(table->tableInterface()->columnCount(), 2);
    ASSERT_EQ(table->childCount(), 2);
    EXPECT_EQ(names(), QStringList({"1", "2"}));
    EXPECT_EQ(cell(1, 0), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(gone), nullptr);
}

} // namespace
} // namespace velmora::testing
