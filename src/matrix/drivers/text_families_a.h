#pragma once

// The short ASCII command families: one table of variant rows per family, one frame builder each.

#include "families.h"

#include <vector>

namespace velmora::text_a {

std::vector<BrandEntry> techingFamily();
std::vector<BrandEntry> jcmatrixFamily();
std::vector<BrandEntry> jxjFamily();
std::vector<BrandEntry> itavFamily();
std::vector<BrandEntry> extronFamily();
std::vector<BrandEntry> loftyFamily();

} // namespace velmora::text_a
