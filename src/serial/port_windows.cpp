#include "port_windows.h"

namespace velmora {

void registerPortWindows(AppContext&) {}

} // namespace velmora
