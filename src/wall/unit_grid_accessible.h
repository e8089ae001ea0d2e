#pragma once

// What assistive tools see of a unit grid: a table with one cell per unit, row by row as the
// units tile the wall, each cell named by its caption and selected as the grid selects it.

namespace velmora {

// Registers the table with Qt's accessibility; every grid calls it, the first call counts.
void installUnitGridAccessibility();

} // namespace velmora
