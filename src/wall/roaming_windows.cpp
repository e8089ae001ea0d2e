/*
 * Registers a factory that builds a new roaming dialog when called.
 */
#include "roaming_windows.h"

#include "roaming.h"

namespace velmora {

void registerRoamingWindows(AppContext& context)
{
    context.windows.addFactory("Roaming", [&context] { return new Roaming(context); });
}

} // namespace velmora
