#pragma once

// The operator lock: the adjustment tabs and the set-up menus of the main window are disabled
// while it is on. It only disables controls; it never closes a window and never touches the
// serial traffic.

#include "config/profile_store.h"
#include "state/shared_state.h"

#include <QString>

#include <array>

class QAction;
class QTabWidget;
class QWidget;

namespace velmora {

// The window whose controls the lock guards (the main window), found by name.
class LockTarget {
public:
    virtual QTabWidget* lockTabs() = 0;
    // A control on the tabs: "Command1(0)", "Label1(5)" ...
    virtual QWidget* lockControl(const QString& name) = 0;
    // A menu item or a menu: "MenuAbout", "MenuLanguage" ...
    virtual QAction* lockMenu(const char* name) = 0;

protected:
    ~LockTarget() = default;
};

// The guarded menus, in the order the lock disables them.
inline constexpr std::array<const char*, 10> kGuardedMenus{
    "MenuAbout", "MenuID",      "MenuKey",    "MenuLanguage", "MenuMatrix",
    "MenuMode",  "MenuRoaming", "MenuComSet", "MenuTitle",    "PanelSet"};

// The rows of page 0 that are disabled one by one, besides the whole tab control.
inline constexpr int kGuardedRows = 6;

// Page 0 first, then everything guarded disabled. Callers set UiLocked.
void LockControls(LockTarget& target);
// Everything guarded enabled again; the page stays where it is.
void UnlockControls(LockTarget& target);

// The start-up step: a stored password switches the lock on.
void loadOperatorLock(const ProfileStore& store, SharedState& state, LockTarget& target);

// [Setting] PassWord as stored now.
QString storedPassword(const ProfileStore& store);
void storePassword(ProfileStore& store, const QString& value);

} // namespace velmora
