#pragma once

#include "ui/app_context.h"

namespace velmora {

// Gives the registry the factories of the roaming window.
void registerRoamingWindows(AppContext& context);

} // namespace velmora
