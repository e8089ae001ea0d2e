#pragma once

// Everything one run owns, in the order it is built: the store, the shared state, the channels,
// the window registry with every window's factory, and the main window.

#include "main_window.h"
#include "serial/clock.h"
#include "serial/serial_link.h"
#include "state/shared_state.h"
#include "ui/app_context.h"
#include "ui/window_registry.h"

#include <QString>

#include <memory>

namespace velmora {

class Program {
public:
    // folder: where config.ini lives; the notifier and the clock are the run's own.
    Program(const QString& folder, Notifier& notifier, const MsClock& clock);
    ~Program();

    // The start-up: builds the main window, runs its load and shows it.
    Main& start();

    ProfileStore store;
    SharedState state;
    SerialLink link;
    WindowRegistry windows;
    AppContext context;
    Main* main() const { return main_.data(); }

private:
    QPointer<Main> main_;
};

} // namespace velmora
