#include "access_windows.h"

namespace velmora {

void registerAccessWindows(AppContext&) {}

} // namespace velmora
