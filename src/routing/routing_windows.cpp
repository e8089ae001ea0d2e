#include "routing_windows.h"

namespace velmora {

void registerRoutingWindows(AppContext&) {}

} // namespace velmora
