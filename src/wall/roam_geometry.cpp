/*
 * Computes each stage of a drag as plain functions without stored state. A move or resize takes
 * the current box and returns the new one, from which PlaceHandles derives the handles. On a drop,
 * roamGeometryFrames turns the box into percentages and picks the ones that the dragged part
 * affects.
 */
#include "roam_geometry.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr int W = kRoamAreaWidth;
constexpr int H = kRoamAreaHeight;

// One axis of a move. A rectangle longer than the area less the allowance would snap to a
// negative place and send a percentage below 0, so the snap never passes the near edge.
int moveAxis(int wanted, int length, int extent)
{
    // With length 1900 in 9500, a wanted 7600 just fits and is kept, while 7601 snaps back to 9500
    // - 1900 - 70 = 7530.
    if (wanted >= 0 && wanted + length <= extent)
        return wanted;
    if (wanted < 0)
        return 0;
    return std::max(0, extent - length - kRoamEdgeAllowance);
}

bool changesWidth(RoamPart handle)
{
    return handle == RoamPart::RightHandle || handle == RoamPart::CornerHandle;
}

bool changesHeight(RoamPart handle)
{
    return handle == RoamPart::BottomHandle || handle == RoamPart::CornerHandle;
}

std::uint8_t asByte(int percent)
{
    return static_cast<std::uint8_t>(std::clamp(percent, 0, 255));
}

} // namespace

RoamHandles initialRoamHandles()
{
    const RoamBox& w = kInitialRoamWindow;
    return {
        {w.Left + w.Width, w.Top, 99, w.Height},
        {w.Left, w.Top + w.Height, w.Width, 100},
        {w.Left + w.Width, w.Top + w.Height, 100, 100},
    };
}

RoamHandles PlaceHandles(const RoamBox& w)
{
    // The side handles are 50 shorter than the rectangle so that they end where the corner handle
    // begins. The initial window puts the right handle at 1850, 99 wide, across the edge at 1900.
    return {
        {w.Left + w.Width - 50, w.Top, 99, w.Height - 50},
        {w.Left, w.Top + w.Height - 50, w.Width - 50, 100},
        {w.Left + w.Width - 50, w.Top + w.Height - 50, 100, 100},
    };
}

RoamBox moveRoamWindow(const RoamBox& window, int px, int py, int offsetX, int offsetY)
{
    RoamBox r = window;
    r.Top = moveAxis(py - offsetY, r.Height, H);
    r.Left = moveAxis(px - offsetX, r.Width, W);
    return r;
}

RoamBox resizeOverRoamWindow(const RoamBox& window, RoamPart handle, int x, int y)
{
    RoamBox r = window;
    // x and y count from the rectangle's own corner, so they serve directly as the new width and
    // height.
    x = std::max(x, kRoamMinSize);
    y = std::max(y, kRoamMinSize);
    if (changesWidth(handle))
        r.Width = x;
    if (changesHeight(handle))
        r.Height = y;
    return r;
}

RoamBox resizeOverRoamArea(const RoamBox& window, RoamPart handle, int x, int y)
{
    RoamBox r = window;
    // x remains an area coordinate until Left is subtracted. With Left 2000, a cursor at 9600 is
    // cut to 9500 for a width of 7500, and one at 1000 is raised to 2050 for a width of 50.
    x = std::max(std::min(x, W), r.Left + kRoamMinSize);
    y = std::max(std::min(y, H), r.Top + kRoamMinSize);
    if (changesWidth(handle))
        r.Width = x - r.Left;
    if (changesHeight(handle))
        r.Height = y - r.Top;
    return r;
}

int roundHalfEven(double value)
{
    const double below = std::floor(value);
    const double rest = value - below;
    double result = below;
    // 2.5 has the even floor 2 and stays there; 3.5 has the odd floor 3 and goes to 4.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(below, 2.0) != 0.0))
        result = below + 1.0;
    return static_cast<int>(result);
}

RoamPercentages roamPercentages(const RoamBox& w)
{
    // Being a double, the allowance also keeps the divisions from truncating. A 1900 wide box
    // snapped to 7530 gives left 7530 / 9430, rounded to 80, and right 9500 / 9500, exactly 100.
    const double allowance = kRoamEdgeAllowance;
    return {
        roundHalfEven(w.Left / (W - allowance) * 100.0),
        roundHalfEven(w.Top / (H - allowance) * 100.0),
        roundHalfEven((w.Left + w.Width + allowance) / W * 100.0),
        roundHalfEven((w.Top + w.Height + allowance) / H * 100.0),
    };
}

std::vector<RoamFrame> roamGeometryFrames(RoamPart dragged, const RoamBox& window)
{
    const RoamPercentages p = roamPercentages(window);
    switch (dragged) {
    case RoamPart::Window:
        return {{0x69, asByte(p.left)}, {0x6A, asByte(p.top)}};
    case RoamPart::RightHandle:
    case RoamPart::CornerHandle:
        // A drag of the right handle sends the bottom as well, though only the width changed.
        return {{0x6B, asByte(p.right)}, {0x6C, asByte(p.bottom)}};
    case RoamPart::BottomHandle:
        return {{0x6C, asByte(p.bottom)}};
    }
    return {};
}

RoamGridLines roamGridLines(int columns, int rows)
{
    RoamGridLines lines;
    // Counting from 1 leaves out the near edge, and a count of 0 gives no lines and no division.
    // Three columns give about 3166.67, 6333.33 and 9500.
    for (int i = 1; i <= columns; ++i)
        lines.xs.push_back(static_cast<double>(i) * W / columns);
    for (int i = 1; i <= rows; ++i)
        lines.ys.push_back(static_cast<double>(i) * H / rows);
    return lines;
}

} // namespace velmora
