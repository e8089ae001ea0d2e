#include "unit_windows.h"

namespace velmora {

void registerUnitWindows(AppContext&) {}

} // namespace velmora
