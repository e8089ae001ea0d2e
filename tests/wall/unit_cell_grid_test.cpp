#include "wall/unit_cell_grid.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Every pixel is hit in the cell that draws it, also where the division leaves remainders.
TEST(UnitCellGrid, EveryPixelIsHitInTheCellThatDrawsIt)
{
    for (const auto& [extent, count] : {std::pair{548, 3}, {548, 7}, {379, 15}, {10, 15}, {1, 1}, {100, 4}}) {
        for (int pos = 0; pos < extent; ++pos) {
            const int i = cellIndexAt(pos, extent, count);
            ASSERT_GE(i, 0);
            EXPECT_GE(pos, cellEdge(i, extent, count)) << extent << "/" << count << " at " << pos;
            EXPECT_LT(pos, std::max(cellEdge(i + 1, extent, count), cellEdge(i, extent, count) + 1))
                << extent << "/" << count << " at " << pos;
        }
        EXPECT_EQ(cellIndexAt(-1, extent, count), -1);
        EXPECT_EQ(cellIndexAt(extent, extent, count), -1);
    }
}

TEST(UnitCellGrid, EdgePixelOfAThreeByThreeWall)
{
    // 548 pixels wide: edges drawn at 182 and 365, so pixel 182 is the second cell's first.
    UnitCellGrid grid;
    grid.resize(548, 379);
    grid.resetCells(3, 3);
    EXPECT_EQ(grid.cellRect(3).left(), 365);
    EXPECT_EQ(grid.unitAt(QPoint(365, 0)), 3);
    EXPECT_EQ(grid.unitAt(QPoint(364, 0)), 2);
    EXPECT_EQ(grid.cellRect(2).left(), 182);
    EXPECT_EQ(grid.unitAt(QPoint(181, 0)), 1);
    EXPECT_EQ(grid.unitAt(QPoint(182, 0)), 2);
}

} // namespace
} // namespace velmora
