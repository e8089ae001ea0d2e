#include "families.h"

namespace velmora {

std::vector<BrandEntry> binaryFamiliesA() { return {}; }

} // namespace velmora
