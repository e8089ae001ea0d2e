#include "roaming_windows.h"

namespace velmora {

void registerRoamingWindows(AppContext&) {}

} // namespace velmora
