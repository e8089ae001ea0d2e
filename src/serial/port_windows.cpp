/*
 * Registers the factories of the port windows; they hold the context by reference, so it must
 * outlive them.
 */
#include "port_windows.h"

#include "com_set.h"
#include "setting.h"

namespace velmora {

void registerPortWindows(AppContext& context)
{
    context.windows.addFactory("ComSet", [&context] { return new ComSet(context); });
    context.windows.addFactory("Setting", [&context] { return new Setting(context); });
}

} // namespace velmora
