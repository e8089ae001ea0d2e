#include "families.h"

namespace velmora {

std::vector<BrandEntry> binaryFamiliesB() { return {}; }

} // namespace velmora
