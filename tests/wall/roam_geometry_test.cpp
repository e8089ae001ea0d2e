/*
 * Checks the arithmetic behind the roaming window with tables of inputs and expected results,
 * without a window or a port. A rectangle is moved and resized within an area of 9500 by 5000
 * twips, its handles are placed around it, and its edges become rounded percentages and then
 * frames. The grid lines for a selection are computed over the same area. Boxes are written as
 * left, top, width and height throughout.
 */
#include "wall/roam_geometry.h"

#include <gtest/gtest.h>

#include <ostream>

namespace velmora {

// GoogleTest finds this overload through the namespace of its argument, so it stands outside the
// unnamed namespace; a failed comparison then prints the coordinates.
void PrintTo(const RoamBox& b, std::ostream* os)
{
    *os << "(" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << ")";
}

namespace {

struct MoveCase {
    const char* what;
    RoamBox before;
    int px, py; // cursor in the area
    RoamBox after;
};

// The new corner is the cursor less the grab offset. Cursor 7700 gives left 7600, and 7600 + 1900
// just meets the far edge at 9500. With 7701 the edge is passed, and left snaps to 9500 - 1900 -
// 70 = 7530. The same holds downwards: 5000 - 1000 - 70 = 3930.
TEST(RoamGeometry, MoveStaysInRangeAndSnapsAtTheEdges)
{
    // Grabbed 100 twips in from the rectangle's top-left corner.
    const MoveCase cases[] = {
        {"within range", {0, 0, 1900, 1000}, 3100, 2100, {3000, 2000, 1900, 1000}},
        {"right up to the far edges", {0, 0, 1900, 1000}, 7700, 4100, {7600, 4000, 1900, 1000}},
        {"past the right edge", {0, 0, 1900, 1000}, 7701, 100, {7530, 0, 1900, 1000}},
        {"past the bottom edge", {0, 0, 1900, 1000}, 100, 4101, {0, 3930, 1900, 1000}},
        {"past the left edge", {3000, 2000, 1900, 1000}, 99, 2100, {0, 2000, 1900, 1000}},
        {"past the top edge", {3000, 2000, 1900, 1000}, 3100, 99, {3000, 0, 1900, 1000}},
        {"past both far edges", {0, 0, 1900, 1000}, 20000, 20000, {7530, 3930, 1900, 1000}},
        {"past both near edges", {3000, 2000, 1900, 1000}, -500, -500, {0, 0, 1900, 1000}},
        // Wider or taller than the area less the allowance: the snap stops at the near edge.
        {"full width pushed right", {0, 0, 9500, 1000}, 115, 100, {0, 0, 9500, 1000}},
        {"full height pushed down", {0, 0, 1900, 5000}, 100, 115, {0, 0, 1900, 5000}},
        {"9450 wide pushed right", {0, 0, 9450, 1000}, 200, 100, {0, 0, 9450, 1000}},
    };
    // For the 9450 wide box the snap would give 9500 - 9450 - 70 = -20, so the near edge has to be
    // applied after the far one.
    for (const auto& c : cases)
        EXPECT_EQ(moveRoamWindow(c.before, c.px, c.py, 100, 100), c.after) << c.what;
}

struct ResizeCase {
    const char* what;
    RoamPart handle;
    // Chooses the origin of x and y: the rectangle's own corner when true, the area's corner when
    // false.
    bool overWindow; // else over the rest of the area
    int x, y;
    RoamBox after;
};

TEST(RoamGeometry, ResizeKeepsTheLeftAndTopEdgesAndTheMinimum)
{
    // Over the rectangle, x 800 is the new width as it stands. Over the area the left edge comes
    // off first: 4000 - 1000 = 3000. Results under 50 become 50, and the far edge limits the width
    // to 9500 - 1000 = 8500 and the height to 5000 - 500 = 4500.
    const RoamBox before{1000, 500, 1900, 1000};
    const ResizeCase cases[] = {
        {"right handle over the rectangle", RoamPart::RightHandle, true, 800, 10, {1000, 500, 800, 1000}},
        {"right handle below the minimum", RoamPart::RightHandle, true, 20, 700, {1000, 500, 50, 1000}},
        {"bottom handle over the rectangle", RoamPart::BottomHandle, true, 10, 400, {1000, 500, 1900, 400}},
        {"corner over the rectangle", RoamPart::CornerHandle, true, 600, 30, {1000, 500, 600, 50}},
        {"corner at the very corner", RoamPart::CornerHandle, true, 0, 0, {1000, 500, 50, 50}},
        {"right handle over the area", RoamPart::RightHandle, false, 4000, 4000, {1000, 500, 3000, 1000}},
        {"right handle past the far edge", RoamPart::RightHandle, false, 12000, 0, {1000, 500, 8500, 1000}},
        {"right handle left of the rectangle", RoamPart::RightHandle, false, 300, 0, {1000, 500, 50, 1000}},
        {"bottom handle past the far edge", RoamPart::BottomHandle, false, 0, 7000, {1000, 500, 1900, 4500}},
        {"bottom handle above the rectangle", RoamPart::BottomHandle, false, 0, 520, {1000, 500, 1900, 50}},
        {"corner over the area", RoamPart::CornerHandle, false, 5000, 3000, {1000, 500, 4000, 2500}},
        {"corner past both far edges", RoamPart::CornerHandle, false, 9999, 9999, {1000, 500, 8500, 4500}},
    };
    for (const auto& c : cases) {
        const RoamBox after = c.overWindow ? resizeOverRoamWindow(before, c.handle, c.x, c.y)
                                           : resizeOverRoamArea(before, c.handle, c.x, c.y);
        EXPECT_EQ(after, c.after) << c.what;
    }
}

TEST(RoamGeometry, HandlesStandOnTheEdges)
{
    // The starting layout is not what PlaceHandles would give: here the handles begin exactly at
    // the rectangle's right and bottom edges.
    const RoamHandles initial = initialRoamHandles();
    EXPECT_EQ(initial.right, (RoamBox{1900, 0, 99, 1000}));
    EXPECT_EQ(initial.bottom, (RoamBox{0, 1000, 1900, 100}));
    EXPECT_EQ(initial.corner, (RoamBox{1900, 1000, 100, 100}));

    // Placed handles overlap the rectangle by 50: right is at 100 + 1900 - 50 = 1950 and bottom at
    // 200 + 1000 - 50 = 1150. The side handles are 50 shorter than the rectangle, leaving room for
    // the corner.
    const RoamHandles placed = PlaceHandles({100, 200, 1900, 1000});
    EXPECT_EQ(placed.right, (RoamBox{1950, 200, 99, 950}));
    EXPECT_EQ(placed.bottom, (RoamBox{100, 1150, 1850, 100}));
    EXPECT_EQ(placed.corner, (RoamBox{1950, 1150, 100, 100}));
}

TEST(RoamGeometry, RoundsHalfToEven)
{
    // Exact halves go to the even neighbour, so 0.5 gives 0 and 2.5 gives 2, where std::round
    // would give 1 and 3. Other values go to the nearest whole number.
    const std::pair<double, int> cases[] = {{0.5, 0},    {1.5, 2},   {2.5, 2},    {20.5, 20}, {21.5, 22},
                                            {20.74, 21}, {21.4, 21}, {79.85, 80}, {0.49, 0},  {100.74, 101},
                                            {-0.5, 0},   {-1.5, -2}, {3.0, 3}};
    for (const auto& [value, rounded] : cases)
        EXPECT_EQ(roundHalfEven(value), rounded) << value;
}

struct PercentCase {
    RoamBox box;
    int left, top, right, bottom;
};

TEST(RoamGeometry, Percentages)
{
    // The near edges fit left / 9430 and top / 4930, the far ones (right + 70) / 9500 and (bottom
    // + 70) / 5000. So left 7530 gives 79.85 %, and right 1900 gives 1970 / 9500 = 20.74 %. A
    // rectangle snapped to the far edges thus reads exactly 100, and one that fills the area reads
    // 101.
    const PercentCase cases[] = {
        {{0, 0, 1900, 1000}, 0, 0, 21, 21},           // 20.74 and 21.4
        {{7530, 3930, 1900, 1000}, 80, 80, 100, 100}, // 79.85 and 79.72
        {{0, 0, 1900, 955}, 0, 0, 21, 20},            // bottom exactly 20.5: to the even 20
        {{0, 0, 1900, 1005}, 0, 0, 21, 22},           // bottom exactly 21.5: to the even 22
        {{0, 0, 9500, 5000}, 0, 0, 101, 101},         // the largest the clamped geometry allows
        {{0, 0, 50, 50}, 0, 0, 1, 2},
    };
    for (const auto& c : cases) {
        const RoamPercentages p = roamPercentages(c.box);
        // Comparing tuples puts all four numbers into one failure message.
        EXPECT_EQ(std::make_tuple(p.left, p.top, p.right, p.bottom),
                  std::make_tuple(c.left, c.top, c.right, c.bottom))
            << ::testing::PrintToString(c.box);
    }
}

TEST(RoamGeometry, FramesOfEachDrop)
{
    const RoamBox box{7530, 0, 1900, 1000};
    // Moving changes the near edges, so left and top are sent: 80 for 7530, and 0.
    EXPECT_EQ(roamGeometryFrames(RoamPart::Window, box), (std::vector<RoamFrame>{{0x69, 80}, {0x6A, 0}}));
    // The right handle sends the bottom edge as well, although dragging it leaves the height
    // alone; the bottom handle sends just its own edge.
    const std::vector<RoamFrame> edges{{0x6B, 100}, {0x6C, 21}};
    EXPECT_EQ(roamGeometryFrames(RoamPart::RightHandle, box), edges);
    EXPECT_EQ(roamGeometryFrames(RoamPart::CornerHandle, box), edges);
    EXPECT_EQ(roamGeometryFrames(RoamPart::BottomHandle, box), (std::vector<RoamFrame>{{0x6C, 21}}));
}

TEST(RoamGeometry, GridLinesOfTheSelection)
{
    const RoamGridLines four = roamGridLines(4, 3);
    // The lines close each column, at 9500 / 4 = 2375 and its multiples, so the last one falls on
    // the area's border.
    EXPECT_EQ(four.xs, (std::vector<double>{2375, 4750, 7125, 9500}));
    // An assertion, since the lines below index into the vector.
    ASSERT_EQ(four.ys.size(), 3u);
    EXPECT_NEAR(four.ys[0], 1666.67, 0.01);
    EXPECT_NEAR(four.ys[1], 3333.33, 0.01);
    EXPECT_EQ(four.ys[2], 5000);
    const RoamGridLines one = roamGridLines(1, 1);
    EXPECT_EQ(one.xs, (std::vector<double>{9500})); // on the border: nothing shows
    EXPECT_EQ(one.ys, (std::vector<double>{5000}));
}

} // namespace
} // namespace velmora
