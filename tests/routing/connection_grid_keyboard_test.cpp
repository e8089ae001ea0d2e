/*
 * Drives the connection grid of the Matrix window with the keyboard alone and checks what it
 * shows, opens and reports to assistive tools. The fixture starts the program on a wall of three
 * by three, with one output stored for unit 2, and gives the grid the focus in an active window.
 * Arrow keys act as clicks on neighbouring cells, Return as a double-click that opens MatrixIO,
 * and the accessible table has to agree with the highlight. Units count row by row from 1, so the
 * cell below unit 2 is unit 5.
 */
#include "routing/connection_grid.h"
#include "support/program_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>

#include <set>

namespace velmora::testing {
namespace {

class ConnectionGridKeyboard : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Output 12 for unit 2 is the one stored value; the tests tell it from units with nothing
        // stored.
        writeConfig("[Matrix]\r\nMatrix_HDMI_Output2=12\r\n");
        start();
        program->windows.showWindow("Matrix");
        QWidget* w = window("Matrix");
        w->activateWindow();
        QApplication::setActiveWindow(w);
        // Focus is given only inside the active window, so hasFocus() below would be false without
        // this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        grid = w->findChild<ConnectionGrid*>(QStringLiteral("Picture1"));
        ASSERT_NE(grid, nullptr);
        grid->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(grid->hasFocus());
    }
    std::set<int> highlighted() const { return highlightedCells(*grid); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(grid, k, mods); }
    int preselected()
    {
        // The position in the list equals the output number, since entry 0 stands for no matrix.
        return dialogControl<QComboBox>("MatrixIO", QStringLiteral("Combo1"))->currentIndex();
    }

    ConnectionGrid* grid = nullptr;
};

// The grid highlights one cell: an arrow clicks the next one, with Shift as without.
TEST_F(ConnectionGridKeyboard, ArrowsMoveTheHighlight)
{
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        int highlighted;
    };
    // Nothing is highlighted at first, yet Right leads to 2: the walk starts from unit 1. At the
    // right and bottom edges the highlight stays where it is, with no wrapping to the next row.
    const Step steps[] = {
        {Qt::Key_Right, Qt::NoModifier, 2},    {Qt::Key_Down, Qt::NoModifier, 5},
        {Qt::Key_Right, Qt::ShiftModifier, 6}, {Qt::Key_Right, Qt::NoModifier, 6}, // the edge
        {Qt::Key_Down, Qt::NoModifier, 9},     {Qt::Key_Down, Qt::ShiftModifier, 9},
        {Qt::Key_Left, Qt::NoModifier, 8},     {Qt::Key_Up, Qt::NoModifier, 5},
    };
    for (const Step& s : steps) {
        key(s.key, s.mods);
        EXPECT_EQ(highlighted(), std::set<int>{s.highlighted});
        EXPECT_EQ(grid->currentUnit(), s.highlighted);
    }
    // From the cell last clicked with the mouse.
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->cellRect(3).center());
    key(Qt::Key_Down);
    EXPECT_EQ(highlighted(), std::set<int>{6});
    QTest::keyClick(grid, Qt::Key_Menu); // no menu here
    EXPECT_EQ(highlighted(), std::set<int>{6});
}

TEST_F(ConnectionGridKeyboard, ReturnOpensTheOutputDialogAsADoubleClick)
{
    key(Qt::Key_Right);
    key(Qt::Key_Return);
    EXPECT_EQ(program->state.CurrentUnit, 2);
    ASSERT_NE(window("MatrixIO"), nullptr);
    EXPECT_TRUE(window("MatrixIO")->isVisible());
    EXPECT_EQ(preselected(), 12);

    // After a refresh took the highlight away, Return brings it back as the click of a
    // double-click would.
    dialogControl<QComboBox>("Matrix", QStringLiteral("Combo5"))->setCurrentIndex(3);
    // Changing the processor input reprints the grid without a highlight, but the position is
    // kept: Down below goes from unit 2 to unit 5.
    ASSERT_TRUE(highlighted().empty());
    // The output dialog was opened in between, so the grid is given the focus again.
    grid->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(highlighted(), std::set<int>{5});
    EXPECT_EQ(program->state.CurrentUnit, 5);
    EXPECT_EQ(preselected(), 5); // VGA: nothing stored, the unit's own number
}

TEST_F(ConnectionGridKeyboard, TheCellsAsATable)
{
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "矩阵与拼接盒连接设置："); // by its label
    QAccessibleTableInterface* t = table->tableInterface();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->rowCount(), 3);
    ASSERT_EQ(t->columnCount(), 3);
    // The unit's number first: the cell prints only the output cabled to it.
    EXPECT_EQ(t->cellAt(0, 0)->text(QAccessible::Name), "1 0");
    // Unit 2 with its stored output 12; unit 1 above has nothing stored and reads 0.
    EXPECT_EQ(t->cellAt(0, 1)->text(QAccessible::Name), "2 12");
    EXPECT_EQ(t->selectedCellCount(), 0);

    // From unit 1, Down gives 4 and Right gives 5, which is row 1, column 1 of the table when both
    // count from 0.
    key(Qt::Key_Down);
    key(Qt::Key_Right);
    ASSERT_EQ(t->selectedCellCount(), 1);
    EXPECT_EQ(t->selectedCells().at(0), t->cellAt(1, 1));
    EXPECT_TRUE(t->cellAt(1, 1)->state().selected);
    EXPECT_TRUE(t->cellAt(1, 1)->state().focused);
    EXPECT_EQ(table->focusChild(), t->cellAt(1, 1));
}

TEST_F(ConnectionGridKeyboard, TabReachesTheGrid)
{
    QTest::keyClick(grid, Qt::Key_Tab);
    ASSERT_FALSE(grid->hasFocus());
    // The number of stops on the way round is left open; the limit of 100 ends the loop if the
    // focus never comes back to the grid.
    for (int i = 0; i < 100 && !grid->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(grid->hasFocus());
}

} // namespace
} // namespace velmora::testing
