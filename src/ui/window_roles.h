#pragma once

// What one window asks of another that lives in a higher folder. The asker finds the window
// through the registry at each use and casts it to the role it needs.

#include <QString>

namespace velmora {

// What a window that holds the address-code switch tells the grid's double-click.
class AddressCodeSwitch {
public:
    virtual bool addressCodeOn() const = 0;

protected:
    ~AddressCodeSwitch() = default;
};

// The matrix settings window's connection grid, rebuilt for a new wall size.
class ConnectionGridHost {
public:
    virtual void rebuildConnectionGrid() = 0;

protected:
    ~ConnectionGridHost() = default;
};

// The main window's heading above the wall grid.
class TitleHeading {
public:
    virtual void showTitle(const QString& title) = 0;

protected:
    ~TitleHeading() = default;
};

} // namespace velmora
