#pragma once

#include "ui/app_context.h"

namespace velmora {

// Gives the registry the factories of the login and password windows (PassWord, PassChange).
void registerAccessWindows(AppContext& context);

} // namespace velmora
