/*
 * Builds the main window around the wall grid, the front panel and the menus, and runs the
 * program's start-up and shutdown steps. Menu items come from tables that pair a control name with
 * a window to show and a caption member, so buildMenus and applyTexts walk the same rows. load()
 * fills the shared state from the profile, applies the texts, opens the serial channels and draws
 * the wall, in that order. closeEvent ends the run: it saves the settings unless Exit was chosen,
 * closes the link and calls the end-of-program hook.
 */
#include "main_window.h"

#include "serial/serial_link.h"
#include "ui/twips.h"
#include "wall/color_window.h"
#include "wall/front_panel.h"
#include "wall/wall_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>

namespace velmora {

namespace {

using TextField = QString UiText::*;

// A menu item: its control name, the window it shows (nullptr: handled by Main itself), its caption.
struct MenuItem {
    // Doubles as the key in actions_, so it must be unique across all the tables.
    const char* name;
    const char* window;
    // A pointer to a UiText member rather than a text, so the same row gives the caption again
    // after a language change. Rows in the tables below need a non-null one, since applyTexts
    // dereferences it unchecked.
    TextField caption;
};

constexpr MenuItem kSetItems[] = {
    {"MenuComSet", "ComSet", &UiText::TxtMenuComSet},
    {"PanelSet", "Num", &UiText::TxtMenuWallSize},
    {"MenuTitle", "Rename", &UiText::TxtTitleSet},
    {"MenuColor", "Color", &UiText::TxtColorSelect},
    {"MenuPassWordSet", "PassWord", &UiText::TxtPasswordCaption},
    {"RandomSet", "RandomSetting", &UiText::TxtMenuRandom},
    {"MenuExit", nullptr, &UiText::TxtMenuExit},
};

constexpr MenuItem kTopItems[] = {
    {"MenuKey", "Key", &UiText::TxtMenuVirtualKey},   {"MenuRoaming", "Roaming", &UiText::TxtRoaming},
    {"MenuMode", "Mode", &UiText::TxtMenuMode},       {"MenuID", "IDctrl", &UiText::TxtMenuId},
    {"MenuMatrix", "Matrix", &UiText::TxtMenuMatrix},
};

constexpr MenuItem kAboutItem{"MenuAbout", "About", &UiText::TxtMenuAbout};

const QSize kDesignedSize(twips(11700), twips(9375));

} // namespace

Main::Main(SharedState& state, ProfileStore& store, SerialLink& link, WindowRegistry& windows,
           QWidget* parent)
    : QMainWindow(parent), state_(state), store_(store), link_(link), windows_(windows)
{
    setObjectName(QStringLiteral("Main"));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setStyleSheet(QStringLiteral("QMainWindow, #MainCentral { background-color: #C0C0FF; }"));

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainCentral"));
    auto* layout = new QGridLayout(central);
    label2_ = new QLabel(central);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    // The border is fixed: a title wider than the window is cut, it does not widen the window.
    label2_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    QFont headingFont = label2_->font();
    headingFont.setPointSizeF(26.25);
    label2_->setFont(headingFont);

    grid_ = new WallGrid(state_, central);
    // At 15 twips to a pixel this is 548 by 379 pixels.
    grid_->setFixedSize(twips(8220), twips(5685));
    // The panel takes a reference to the grid, so the grid has to exist first.
    panel_ = new FrontPanel(state_, link_, *grid_, central);

    layout->addWidget(label2_, 0, 0, 1, 2);
    layout->addWidget(grid_, 1, 0, Qt::AlignTop);
    layout->addWidget(panel_, 1, 1);
    // The tab control belongs to the panel but gets a layout row of its own, across both columns
    // below the wall.
    layout->addWidget(panel_->tabs(), 2, 0, 1, 2);
    setCentralWidget(central);
    geometry_.setDesignedSize(kDesignedSize);

    connect(grid_, &WallGrid::rightPressed, this, &Main::cellRightPressed);
    connect(grid_, &WallGrid::doubleClicked, this, &Main::cellDoubleClicked);
    panel_->setWindowOpener([this](const char* window) { windows_.showWindow(window); });
    buildMenus();
}

void Main::buildMenus()
{
    // Makes one action, adds it to a menu or the menu bar and files it under its name; an item
    // without a window gets no handler here and is connected by the caller.
    auto addItem = [this](QWidget* where, const MenuItem& item) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(item.name));
        where->addAction(action);
        actions_[QLatin1String(item.name)] = action;
        if (item.window) {
            // The pointer is copied out because the lambda outlives item, which may be a temporary
            // as for the language entries; the string literal it points to lasts for the whole
            // run.
            const char* window = item.window;
            connect(action, &QAction::triggered, this, [this, window] { windows_.showWindow(window); });
        }
        return action;
    };
    QMenuBar* bar = menuBar();
    menuSet_ = bar->addMenu(QString());
    menuSet_->setObjectName(QStringLiteral("MenuSet"));
    menuSet_->menuAction()->setObjectName(QStringLiteral("MenuSet"));
    for (const MenuItem& item : kSetItems)
        addItem(menuSet_, item);
    connect(actions_.at(QStringLiteral("MenuExit")), &QAction::triggered, this, &Main::menuExitClicked);

    for (const MenuItem& item : kTopItems)
        addItem(bar, item);

    menuLanguage_ = bar->addMenu(QString());
    menuLanguage_->setObjectName(QStringLiteral("MenuLanguage"));
    menuLanguage_->menuAction()->setObjectName(QStringLiteral("MenuLanguage"));
    QAction* chinese = addItem(menuLanguage_, {"MenuChinese", nullptr, nullptr});
    QAction* english = addItem(menuLanguage_, {"MenuEnglish", nullptr, nullptr});
    // The English item stays hidden and disabled; English comes only from the stored key.
    english->setVisible(false);
    english->setEnabled(false);
    connect(chinese, &QAction::triggered, this, &Main::menuChineseClicked);
    connect(english, &QAction::triggered, this, &Main::menuEnglishClicked);

    addItem(bar, kAboutItem);
}

// Looks among the items first, then handles the two menus by name, since they are never entered in
// actions_. An unknown name gives null, where the at() calls elsewhere would throw.
QAction* Main::menuAction(const char* name) const
{
    const auto it = actions_.find(QLatin1String(name));
    if (it != actions_.end())
        return it->second;
    if (QLatin1String(name) == QLatin1String("MenuSet"))
        return menuSet_->menuAction();
    if (QLatin1String(name) == QLatin1String("MenuLanguage"))
        return menuLanguage_->menuAction();
    return nullptr;
}

void Main::showTitle(const QString& title)
{
    label2_->setText(title);
    // The heading above the wall names it for screen readers; the window's caption where it is empty.
    grid_->setAccessibleName(title.trimmed().isEmpty() ? windowTitle() : title);
}

void Main::applyTexts(const UiText& t)
{
    menuSet_->setTitle(t.TxtMenuSet);
    for (const MenuItem& item : kSetItems)
        actions_.at(QLatin1String(item.name))->setText(t.*item.caption);
    for (const MenuItem& item : kTopItems)
        actions_.at(QLatin1String(item.name))->setText(t.*item.caption);
    menuLanguage_->setTitle(t.TxtMenuLanguage);
    actions_.at(QStringLiteral("MenuChinese"))->setText(QStringLiteral("中文"));
    actions_.at(QStringLiteral("MenuEnglish"))->setText(QStringLiteral("English"));
    actions_.at(QLatin1String(kAboutItem.name))->setText(t.*kAboutItem.caption);
    panel_->applyTexts(t);
    // Set before showTitle, which falls back on windowTitle() when the heading is blank.
    setWindowTitle(t.TxtMainTitle);
    showTitle(label2_->text()); // the wall's name follows the caption when the heading is empty
}

bool Main::event(QEvent* event)
{
    // The base class goes first, so the geometry helper sees the window after the event has taken
    // effect, and its work does not alter the result returned to Qt.
    const bool handled = QMainWindow::event(event);
    geometry_.handle(*this, *event);
    return handled;
}

// The order matters: settings and language are loaded before ApplyLanguageText, which is given
// both, and the heading needs the loaded Title. The channels are all configured before the
// start-up ones open, and the unit labels are reset before the wall is built from the shared
// state.
void Main::load()
{
    geometry_.place(*this, &centredOnScreen);
    state_.selection.selectOnly(1, 1);
    loadCustomColourSwitch();
    loadOperatorLock();
    // Without a profile file the built-in settings stand. With one, LoadConfig works on a copy
    // that already holds the built-in values, and state_ receives the result in a single
    // assignment.
    state_.settings = store_.exists() ? [this] {
        Settings s = builtInSettings();
        LoadConfig(store_, s);
        return s;
    }()
                                      : builtInSettings();
    loadStoredLanguage(store_, state_.text);
    ApplyLanguageText(windows_, state_.text, state_.settings);
    showTitle(state_.settings.Title);
    for (int i = 0; i < kChannelCount; ++i)
        link_.ConfigureChannel(i);
    link_.OpenStartupChannels();
    state_.resetUnitLabels();
    buildWallGrid();
}

void Main::loadCustomColourSwitch()
{
    LoadCustomColourSwitch(windows_, store_, *grid_);
}

void Main::loadOperatorLock()
{
    // Qualified because the member of the same name hides the free function. The window passes
    // itself as the LockTarget.
    velmora::loadOperatorLock(store_, state_, *this);
}

QTabWidget* Main::lockTabs()
{
    return panel_->tabs();
}

QWidget* Main::lockControl(const QString& name)
{
    // The search covers all descendants of the tab control and gives null for a name that is not
    // there.
    return panel_->tabs()->findChild<QWidget*>(name);
}

void Main::buildWallGrid()
{
    grid_->rebuild();
    // Shows cell 1 as selected, matching the selectOnly(1, 1) made earlier in load().
    grid_->paintCell(1, kSelectedCellColour, QStringLiteral(" 1"));
}

void Main::menuChineseClicked()
{
    // The texts are replaced in the shared state first, then handed on to the windows; the
    // settings stay untouched.
    LoadChineseText(store_, state_.text);
    ApplyLanguageText(windows_, state_.text, state_.settings);
}

void Main::menuEnglishClicked()
{
    LoadEnglishText(store_, state_.text);
    ApplyLanguageText(windows_, state_.text, state_.settings);
}

void Main::menuExitClicked()
{
    // Must be cleared before close(), because closeEvent reads it. Leaving through this item skips
    // SaveConfig, while closing by the title bar keeps the default path.
    saveOnClose_ = false;
    close();
}

void Main::closeEvent(QCloseEvent* event)
{
    // Raised before the saving and closing below, so code that runs during them can already see
    // that the program is ending.
    state_.ProgramEnding = true;
    if (saveOnClose_)
        SaveConfig(store_, state_.settings);
    link_.closeAll();
    event->accept();
    // The hook may be empty, and calling an empty std::function would throw.
    if (endProgram_)
        endProgram_();
}

void Main::cellRightPressed(int)
{
    windows_.showWindow("MatrixSource");
}

void Main::cellDoubleClicked(int)
{
    // A closed switch window comes back from config.ini.
    const auto* holder = dynamic_cast<const AddressCodeSwitch*>(windows_.ensure("RandomSetting"));
    // A null holder, from a missing window or one of another type, counts as the switch being off,
    // and the double click does nothing.
    if (holder && holder->addressCodeOn())
        windows_.showWindow("AddressSetting");
}

} // namespace velmora
