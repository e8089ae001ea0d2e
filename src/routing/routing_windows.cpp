#include "routing_windows.h"

#include "mode.h"

namespace velmora {

void registerRoutingWindows(AppContext& context)
{
    context.windows.addFactory("Mode", [&context] { return new Mode(context); });
}

} // namespace velmora
