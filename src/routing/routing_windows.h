#pragma once

#include "ui/app_context.h"

namespace velmora {

// Gives the registry the factories of the matrix settings, source and user-mode windows.
void registerRoutingWindows(AppContext& context);

} // namespace velmora
