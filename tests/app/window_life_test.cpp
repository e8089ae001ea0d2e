#include "support/program_fixture.h"
#include "wall/wall_grid.h"

#include <QAction>

namespace velmora::testing {
namespace {

using WindowLife = ProgramFixture;

bool shownNow(QWidget* w)
{
    return w && w->isVisible();
}

TEST_F(WindowLife, OnlyALeftDoubleClickOpensTheAddressWindow)
{
    Main& main = start(); // no stored switch: the address code is on
    WallGrid& grid = main.grid();
    QTest::mouseDClick(&grid, Qt::RightButton, {}, grid.cellRect(2).center());
    EXPECT_FALSE(shownNow(window("AddressSetting")));
    EXPECT_TRUE(shownNow(window("MatrixSource"))); // the right press still did its part
    EXPECT_EQ(program->state.CurrentUnit, 2);

    QTest::mouseDClick(&grid, Qt::LeftButton, {}, grid.cellRect(4).center());
    EXPECT_TRUE(shownNow(window("AddressSetting")));
}

} // namespace
} // namespace velmora::testing
