#pragma once

// The main window: the start-up, the menus, the title, the wall grid and the front panel.
// Closing it saves the settings and ends the program; Exit ends it without saving.

#include "access/operator_lock.h"
#include "serial/serial_link.h"
#include "state/shared_state.h"
#include "text/notifier.h"
#include "ui/dialog.h"
#include "ui/window_registry.h"
#include "ui/window_roles.h"

#include <QLabel>
#include <QMainWindow>

#include <functional>
#include <map>

class QAction;
class QMenu;

namespace velmora {

class FrontPanel;
class WallGrid;

class Main final : public QMainWindow, public ManagedWindow, public LockTarget, public TitleHeading {
    Q_OBJECT
public:
    Main(SharedState& state, ProfileStore& store, SerialLink& link, WindowRegistry& windows,
         QWidget* parent = nullptr);

    QWidget* widget() override { return this; }
    void load() override;
    void applyTexts(const UiText& text) override;
    void showTitle(const QString& title) override;

    WallGrid& grid() { return *grid_; }
    FrontPanel& frontPanel() { return *panel_; }
    QAction* menuAction(const char* name) const;
    // Rebuilds the cells for the wall size in effect (a new wall size), unit 1 highlighted.
    void buildWallGrid();
    // What ending the program does; the program leaves its event loop.
    void setEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }

    QTabWidget* lockTabs() override;
    QWidget* lockControl(const QString& name) override;
    QAction* lockMenu(const char* name) override { return menuAction(name); }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    // Start-up steps that the colour window and the operator lock own.
    void loadCustomColourSwitch();
    void loadOperatorLock();
    void menuChineseClicked();
    void menuEnglishClicked();
    void menuExitClicked();
    void cellRightPressed(int unit);
    void cellDoubleClicked(int unit);

    SharedState& state_;
    ProfileStore& store_;
    SerialLink& link_;
    WindowRegistry& windows_;
    QLabel* label2_;
    WallGrid* grid_;
    FrontPanel* panel_;
    std::map<QString, QAction*> actions_;
    QMenu* menuSet_ = nullptr;
    QMenu* menuLanguage_ = nullptr;
    bool saveOnClose_ = true;
    std::function<void()> endProgram_;
    WindowGeometry geometry_;
};

} // namespace velmora
