#pragma once

#include "ui/app_context.h"

namespace velmora {

// Gives the registry the factories of the port settings windows (ComSet, Setting).
void registerPortWindows(AppContext& context);

} // namespace velmora
