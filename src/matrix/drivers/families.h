#pragma once

// The frame families, each group registering the catalogue positions it builds.

#include "switch_plan.h"

#include <vector>

namespace velmora {

// VIDEO0808, IMatrix, KeWeiQi, A5, ForeTell, YMVGA0404, SITO and their single entries.
std::vector<BrandEntry> binaryFamiliesA();
// The remaining binary families.
std::vector<BrandEntry> binaryFamiliesB();
// Teching, JCMatrix, JXJ, ITAV, EXTRON, LOFTY.
std::vector<BrandEntry> textFamiliesA();
// The remaining text families and their single entries.
std::vector<BrandEntry> textFamiliesB();

} // namespace velmora
