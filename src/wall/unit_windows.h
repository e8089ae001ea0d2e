#pragma once

#include "ui/app_context.h"

namespace velmora {

// Gives the registry the factories of the unit dialogs (ADC, White, Key, IDctrl, Num, Rename, About, Color,
// RandomSetting, AddressSetting).
void registerUnitWindows(AppContext& context);

} // namespace velmora
