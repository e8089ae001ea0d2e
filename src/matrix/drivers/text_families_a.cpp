#include "families.h"

namespace velmora {

std::vector<BrandEntry> textFamiliesA() { return {}; }

} // namespace velmora
