/*
 * Switches the guarded controls of a lock target on or off, and reads and writes the stored
 * password that decides the state at start-up. Locking and unlocking share one helper, so both
 * reach the same controls.
 */
#include "operator_lock.h"

#include <QAction>
#include <QTabWidget>

namespace velmora {

namespace {

void setGuardedEnabled(LockTarget& target, bool enabled)
{
    if (QTabWidget* tabs = target.lockTabs())
        tabs->setEnabled(enabled);
    // Names run from Command1(0) to Label1(5), 18 lookups in all; a lookup that gives null is
    // skipped.
    for (int k = 0; k < kGuardedRows; ++k)
        for (const char* name : {"Command1", "Command2", "Label1"})
            if (QWidget* w = target.lockControl(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(k)))
                w->setEnabled(enabled);
    for (const char* name : kGuardedMenus)
        if (QAction* menu = target.lockMenu(name))
            menu->setEnabled(enabled);
}

} // namespace

void LockControls(LockTarget& target)
{
    if (QTabWidget* tabs = target.lockTabs())
        tabs->setCurrentIndex(0);
    setGuardedEnabled(target, false);
}

void UnlockControls(LockTarget& target)
{
    setGuardedEnabled(target, true);
}

void loadOperatorLock(const ProfileStore& store, SharedState& state, LockTarget& target)
{
    // With an empty stored password the target is not touched, so its controls keep the state they
    // already have.
    state.UiLocked = !storedPassword(store).isEmpty();
    if (state.UiLocked)
        LockControls(target);
}

QString storedPassword(const ProfileStore& store)
{
    return store.ReadIni(QStringLiteral("Setting"), QStringLiteral("PassWord"), QString());
}

void storePassword(ProfileStore& store, const QString& value)
{
    store.WriteIni(QStringLiteral("Setting"), QStringLiteral("PassWord"), value);
}

} // namespace velmora
