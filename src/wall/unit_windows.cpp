/*
 * Registers the ten unit dialogs under their window names. No dialog is built here: each factory
 * creates a new one when it is called.
 */
#include "unit_windows.h"

#include "address_windows.h"
#include "adjustment_windows.h"
#include "color_window.h"
#include "id_ctrl.h"
#include "key_window.h"
#include "title_windows.h"
#include "wall_size_window.h"

namespace velmora {

void registerUnitWindows(AppContext& context)
{
    WindowRegistry& w = context.windows;
    // The factories capture the context by reference, so it must outlive every call to them. For
    // Rename and About, the name matches the one their constructors pass to Dialog.
    w.addFactory("ADC", [&context] { return new ADC(context); });
    w.addFactory("White", [&context] { return new White(context); });
    w.addFactory("Key", [&context] { return new Key(context); });
    w.addFactory("IDctrl", [&context] { return new IDctrl(context); });
    w.addFactory("Num", [&context] { return new Num(context); });
    w.addFactory("Rename", [&context] { return new Rename(context); });
    w.addFactory("About", [&context] { return new About(context); });
    w.addFactory("Color", [&context] { return new Color(context); });
    w.addFactory("RandomSetting", [&context] { return new RandomSetting(context); });
    w.addFactory("AddressSetting", [&context] { return new AddressSetting(context); });
}

} // namespace velmora
