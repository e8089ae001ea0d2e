#pragma once

// What every window of the run reaches: the shared state, the store, the channels, the
// notifier and the window registry. Windows hold it by reference; it lives as long as the run.

#include "state/shared_state.h"
#include "text/notifier.h"
#include "window_registry.h"

#include <functional>

namespace velmora {

class SerialLink;
class WallGrid;

struct AppContext {
    SharedState& state;
    ProfileStore& store;
    SerialLink& link;
    Notifier& notifier;
    WindowRegistry& windows;
    // The main window's wall grid; nullptr while there is no main window.
    std::function<WallGrid*()> wallGrid;
};

// The texts of the language in effect on every window, as a window's load does right after
// placing itself; windows that do not exist yet are created on the way.
inline void applyTextsToAll(AppContext& context)
{
    ApplyLanguageText(context.windows, context.state.text, context.state.settings);
}

} // namespace velmora
