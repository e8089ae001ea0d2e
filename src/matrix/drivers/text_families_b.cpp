#include "families.h"

namespace velmora {

std::vector<BrandEntry> textFamiliesB() { return {}; }

} // namespace velmora
