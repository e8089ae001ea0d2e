#include "support/program_fixture.h"

#include "wall/unit_cell_grid.h"
#include "wall/wall_grid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <string>
#include <string_view>

namespace velmora::testing {
namespace {

using Accessibility = ProgramFixture;

TEST_F(Accessibility, ScreenReadersSeeEveryDialogAsADialog)
{
    start();
    for (std::string_view name : kWindowOrder) {
        if (name == "Main")
            continue;
        QWidget* w = program->windows.ensure(name)->widget();
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(face, nullptr) << name;
        EXPECT_EQ(face->role(), QAccessible::Dialog) << name;
        EXPECT_EQ(face->text(QAccessible::Name), w->windowTitle()) << name;
    }
}

// What the operator can reach or work with.
bool operable(const QWidget* w)
{
    // A control that hands its focus to a part of its own (a tab control to its tab bar) is
    // reached as that part.
    if (w->focusProxy() && w->isAncestorOf(w->focusProxy()))
        return false;
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The custom-drawn controls, which show their cells through interfaces of their own: the unit
// grids and the colour swatches.
bool drawnCells(const QWidget* w, std::string_view window)
{
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (qobject_cast<const UnitCellGrid*>(p))
            return true;
    return window == "Color" && w->objectName().startsWith(QLatin1String("Label1("));
}

// The name a screen reader gives the control: empty when it has none, or only its value.
QString spokenName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    if (!face)
        return {};
    if (qobject_cast<QComboBox*>(w)) {
        // Qt on Unix names a combo box by its current item and gives its label as the "labelled
        // by" relation; elsewhere its accessible name is its name.
        for (const auto& [label, relation] : face->relations(QAccessible::Label))
            if (qobject_cast<QLabel*>(label->object()))
                return label->text(QAccessible::Name);
        return w->accessibleName();
    }
    const QString name = face->text(QAccessible::Name);
    // An item view gives its name as its value too.
    if (!qobject_cast<QAbstractItemView*>(w) && name == face->text(QAccessible::Value))
        return {};
    return name;
}

std::string describe(std::string_view window, const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return std::string(window) + "." + w->objectName().toStdString() + " (" + w->metaObject()->className() +
           " in " + (parent ? parent->objectName().toStdString() : std::string()) + ")";
}

void expectEveryControlNamed(Program& program, const char* language)
{
    for (std::string_view name : kWindowOrder) {
        QWidget* top = program.windows.ensure(name)->widget();
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // Qt's overflow button of the menu bar: the menus always fit the fixed main window.
            if (!operable(w) || drawnCells(w, name) ||
                w->objectName() == QLatin1String("qt_menubar_ext_button"))
                continue;
            const QString spoken = spokenName(w);
            EXPECT_FALSE(spoken.isEmpty())
                << language << " " << describe(name, w) << " has no name of its own";
        }
    }
}

// Names as the interface's language gives them.
struct ExpectedName {
    const char* window;
    const char* control;
    QString UiText::*caption;
    const char* suffix;
};

const ExpectedName kExpectedNames[] = {
    {"Main", "Command1(1)", &UiText::TxtBrightness, " -"},
    {"Main", "Command2(1)", &UiText::TxtBrightness, " +"},
    {"Main", "Command2(17)", &UiText::TxtBackLight, " +"},
    {"Roaming", "Command1(3)", &UiText::TxtVerSize, " -"},
    {"ADC", "Command2(0)", &UiText::TxtRed, " +"},
    {"White", "Command1(5)", &UiText::TxtBlue, " -"},
    {"IDctrl", "Text1", &UiText::TxtIdSingle, ""},
    {"IDctrl", "Text2", &UiText::TxtIdGroup, ""},
    {"IDctrl", "Text3", &UiText::TxtIdGroup, " ~"},
    {"Rename", "Text1", &UiText::TxtPleaseInputTheTitle, ""},
    {"PassWord", "Text1", &UiText::TxtPleaseInputThePassword, ""},
    {"PassChange", "Text1", &UiText::TxtInputTheOldPW, ""},
    {"PassChange", "Text3", &UiText::TxtInputTheNewPWAgain, ""},
    {"Mode", "Text1", &UiText::TxtModeLabel, ""},
    {"Mode", "List1", &UiText::TxtModeCaption, ""},
    {"Num", "Combo2", &UiText::TxtVerUnitSum, ""},
    {"Setting", "cboPort", &UiText::TxtComPort, ""},
    {"AddressSetting", "Combo1", &UiText::TxtRandomNum1, ""},
};

void expectNames(Program& program, const UiText& text, const char* language)
{
    for (const ExpectedName& e : kExpectedNames) {
        auto* c = program.windows.ensure(e.window)->widget()->findChild<QWidget*>(QLatin1String(e.control));
        ASSERT_NE(c, nullptr) << e.window << "." << e.control;
        const QString expected = text.*e.caption + QLatin1String(e.suffix);
        EXPECT_EQ(spokenName(c).toStdString(), expected.toStdString())
            << language << " " << e.window << "." << e.control;
        // A combo box's edit part is named as the box.
        if (auto* combo = qobject_cast<QComboBox*>(c)) {
            EXPECT_EQ(spokenName(combo->lineEdit()).toStdString(), expected.toStdString())
                << language << " " << e.window << "." << e.control;
        }
    }
}

TEST_F(Accessibility, EveryControlIsNamedInTheInterfaceLanguage)
{
    writeConfig("[Language Setting]\nLanguage=English\n");
    Main& main = start();
    expectEveryControlNamed(*program, "English");
    expectNames(*program, englishText(), "English");

    main.menuAction("MenuChinese")->trigger();
    expectEveryControlNamed(*program, "Chinese");
    expectNames(*program, chineseText(), "Chinese");
}

// The wall grid is named by the heading above it, or by the window's caption while that is empty.
TEST_F(Accessibility, TheWallIsNamedByItsHeading)
{
    writeConfig("[Setting]\r\nTitle=Lobby\r\n[Language Setting]\r\nLanguage=English\r\n");
    Main& main = start();
    QAccessibleInterface* wall = QAccessible::queryAccessibleInterface(&main.grid());
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->text(QAccessible::Name), "Lobby");
    main.showTitle(QString());
    EXPECT_EQ(wall->text(QAccessible::Name), englishText().TxtMainTitle);
    main.menuAction("MenuChinese")->trigger();
    EXPECT_EQ(wall->text(QAccessible::Name), chineseText().TxtMainTitle);
}

TEST_F(Accessibility, AreasInsideAWindowShowAsPanelsNotAsWindows)
{
    start();
    for (std::string_view name : kWindowOrder)
        for (QWidget* w : program->windows.ensure(name)->widget()->findChildren<QWidget*>()) {
            QAccessibleInterface* face = w->isWindow() ? nullptr : QAccessible::queryAccessibleInterface(w);
            // A border reaches AT-SPI as "frame", the role of a top-level window.
            if (face) {
                EXPECT_NE(face->role(), QAccessible::Border) << describe(name, w);
            }
        }
    for (auto [window, control] : {std::pair{"ADC", "Frame3(0)"}, std::pair{"White", "Frame3(5)"},
                                   std::pair{"Roaming", "Picture1"}, std::pair{"About", "Frame1"}}) {
        auto* w = program->windows.ensure(window)->widget()->findChild<QWidget*>(QLatin1String(control));
        ASSERT_NE(w, nullptr) << window << "." << control;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->role(), QAccessible::Pane)
            << window << "." << control;
    }
}

} // namespace
} // namespace velmora::testing
