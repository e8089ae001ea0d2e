#include "program.h"

#include "access/access_windows.h"
#include "routing/routing_windows.h"
#include "serial/port_windows.h"
#include "wall/roaming_windows.h"
#include "wall/unit_windows.h"
#include "wall/wall_grid.h"

#include <QDir>

namespace velmora {

Program::Program(const QString& folder, Notifier& notifier, const MsClock& clock)
    : store(QDir(folder).filePath(QStringLiteral("config.ini"))),
      link(state, store, notifier, clock), context{state,
                                                   store,
                                                   link,
                                                   notifier,
                                                   windows,
                                                   [this]() -> WallGrid* { return main_ ? &main_->grid() : nullptr; }}
{
    notifier.followTexts(&state.text);
    // Every window the language walk creates has its factory before the main window loads.
    registerPortWindows(context);
    registerUnitWindows(context);
    registerRoamingWindows(context);
    registerAccessWindows(context);
    registerRoutingWindows(context);
}

Program::~Program()
{
    delete main_.data();
    link.closeAll();
    context.notifier.followTexts(nullptr);
}

Main& Program::start()
{
    main_ = new Main(state, store, link, windows);
    // Adopted before load(), which hands the registry to the language code.
    windows.adopt("Main", main_);
    main_->load();
    main_->show();
    return *main_;
}

} // namespace velmora
