/*
 * Sends mouse events to the wall grid of a started program and checks the highlighted cells, their
 * captions and the selection in the shared state. Units count from 1 along the rows of a
 * three-by-three wall, so unit 4 starts the second row. A drag is a press, one or more moves with
 * the button held, and a release.
 */
#include "support/program_fixture.h"
#include "wall/wall_grid.h"

#include <QMouseEvent>

#include <set>

namespace velmora::testing {
namespace {

class WallGridTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        grid = &start().grid();
    }
    // A press names its button twice: as the one that changed and as the one now held.
    void press(int unit, Qt::MouseButton b = Qt::LeftButton)
    {
        gridMouse(QEvent::MouseButtonPress, unit, b, b);
    }
    // No button changes during a move; the held left button is what marks it as a drag.
    void dragTo(int unit) { gridMouse(QEvent::MouseMove, unit, Qt::NoButton, Qt::LeftButton); }
    std::string text(int unit) const { return grid->cellText(unit).toStdString(); }
    void release(int unit) { gridMouse(QEvent::MouseButtonRelease, unit, Qt::LeftButton, Qt::NoButton); }
    std::set<int> highlighted() const { return highlightedCells(*grid); }

    WallGrid* grid = nullptr;
};

TEST_F(WallGridTest, DragSelectsTheRectangleAndFollowsThePointerBack)
{
    press(2);
    dragTo(9);
    EXPECT_EQ(highlighted(), (std::set<int>{2, 3, 5, 6, 8, 9}));
    // The rectangle is recomputed from the pressed cell: unit 2 is column 2, row 1 and unit 4 is
    // column 1, row 2, so units 3, 6, 8 and 9 drop out.
    dragTo(4);
    EXPECT_EQ(highlighted(), (std::set<int>{1, 2, 4, 5}));
    release(4);
    const UnitSelection& s = program->state.selection;
    // The drag ended left of its start, so the bounds must come out ordered whichever corner came
    // first.
    EXPECT_EQ(std::make_tuple(s.minCol(), s.maxCol(), s.minRow(), s.maxRow()), std::make_tuple(1, 2, 1, 2));
}

TEST_F(WallGridTest, PressAndReleaseSelectsOneUnit)
{
    press(5);
    release(5);
    EXPECT_EQ(highlighted(), (std::set<int>{5}));
}

TEST_F(WallGridTest, RightPress)
{
    press(1);
    dragTo(5); // units 1, 2, 4, 5
    release(5);
    press(5, Qt::RightButton); // highlighted: the selection stays
    EXPECT_EQ(highlighted(), (std::set<int>{1, 2, 4, 5}));
    EXPECT_EQ(program->state.CurrentUnit, 5);
    press(9, Qt::RightButton); // unselected: it becomes the selection
    EXPECT_EQ(highlighted(), (std::set<int>{9}));
    EXPECT_EQ(program->state.CurrentUnit, 9);
    EXPECT_EQ(program->state.selection.minCol(), 3);
}

TEST_F(WallGridTest, RightPressOnACustomColouredCellTakesItAsUnselected)
{
    grid->setUnselectedColour([](int u) { return u == 7 ? QColor(Qt::red) : QColor(Qt::white); });
    // Puts the custom colour on unit 7 before the press, which has to recognise it as unselected.
    grid->repaintSelection(false);
    press(7, Qt::RightButton);
    EXPECT_EQ(highlighted(), (std::set<int>{7}));
}

TEST_F(WallGridTest, BlankSourceLabelShowsTheNumberAloneExceptInFullCaptions)
{
    program->state.UnitSourceLabel[7] = " ";
    program->state.UnitMatrixLabel[7] = "--";
    press(1);
    dragTo(2);
    EXPECT_EQ(text(7), " 7");
    release(2);
    press(1);
    // A press repaints with full captions, which show labels even when the source is blank.
    EXPECT_EQ(text(7), " 7 --");
    dragTo(1); // the first movement, even within the cell, repaints as a drag
    EXPECT_EQ(text(7), " 7");
}

TEST_F(WallGridTest, SetSelectedSourceLabelsTheSelectionAndKeepsColours)
{
    program->state.UnitMatrixLabel[2] = "--3";
    grid->setUnselectedColour([](int u) { return u == 3 ? QColor(Qt::green) : QColor(Qt::white); });
    grid->repaintSelection(false);
    // Columns 2 to 3 of row 1, units 2 and 3. Writing the state directly repaints nothing, so the
    // cells keep their earlier colours.
    program->state.selection = {2, 1, 3, 1};
    grid->SetSelectedSource(" HDMI");
    EXPECT_EQ(grid->cellText(2), " 2 HDMI");
    EXPECT_EQ(grid->cellText(3), " 3 HDMI");
    EXPECT_EQ(program->state.UnitMatrixLabel[2], "");
    EXPECT_EQ(grid->cellColour(3), QColor(Qt::green)); // painted before the selection changed
    EXPECT_EQ(grid->cellText(1), " 1");
}

} // namespace
} // namespace velmora::testing
