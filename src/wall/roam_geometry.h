#pragma once

// The roaming window's model of the sub-window, in twips from the inner top-left corner of the
// area: how the rectangle moves and resizes under the cursor, where its handles go, and the
// percentages its drop sends to the units.

#include <cstdint>
#include <vector>

namespace velmora {

// The area's outer size; every rule below uses it, the allowance standing for its border.
inline constexpr int kRoamAreaWidth = 9500;
inline constexpr int kRoamAreaHeight = 5000;
inline constexpr int kRoamEdgeAllowance = 70;
inline constexpr int kRoamMinSize = 50;

struct RoamBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const RoamBox&) const = default;
};

// What is being dragged: the rectangle itself or one of its handles.
enum class RoamPart { Window, RightHandle, BottomHandle, CornerHandle };

inline constexpr RoamBox kInitialRoamWindow{0, 0, 1900, 1000};

struct RoamHandles {
    RoamBox right;  // Image2
    RoamBox bottom; // Image3
    RoamBox corner; // Image4
    bool operator==(const RoamHandles&) const = default;
};

// Where the handles stand when the window loads (on the edges, not where PlaceHandles puts them).
RoamHandles initialRoamHandles();
// The handles on the rectangle's edges, 50 inside them.
RoamHandles PlaceHandles(const RoamBox& window);

// A move with the cursor at (px, py) in area coordinates, offset by where the rectangle was
// grabbed. Within range it goes there; pushed past the far edge it snaps 70 short of it, past
// the near edge to 0.
RoamBox moveRoamWindow(const RoamBox& window, int px, int py, int offsetX, int offsetY);
// A resize by a handle with the cursor over the rectangle (x, y inside it): it can only shrink,
// never below 50.
RoamBox resizeOverRoamWindow(const RoamBox& window, RoamPart handle, int x, int y);
// A resize by a handle with the cursor over the rest of the area (x, y in area coordinates):
// up to the area's edge, never below 50; the left and top edges stay.
RoamBox resizeOverRoamArea(const RoamBox& window, RoamPart handle, int x, int y);

// Nearest integer, a half going to the even neighbour.
int roundHalfEven(double value);

struct RoamPercentages {
    int left;
    int top;
    int right;
    int bottom;
};
RoamPercentages roamPercentages(const RoamBox& window);

struct RoamFrame {
    std::uint8_t cmd;
    std::uint8_t val;
    bool operator==(const RoamFrame&) const = default;
};
// The unit frames a drop of that part sends, in order; a 100 ms wait goes between two of them.
std::vector<RoamFrame> roamGeometryFrames(RoamPart dragged, const RoamBox& window);

// The dotted grid of a selection of columns x rows: the x of each vertical line and the y of
// each horizontal one, unrounded; the last of each family falls on the outer edge.
struct RoamGridLines {
    std::vector<double> xs;
    std::vector<double> ys;
};
RoamGridLines roamGridLines(int columns, int rows);

} // namespace velmora
