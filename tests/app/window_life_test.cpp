/*
 * Checks how long the program's windows live: which user action shows a window, and whether a
 * button or the close button hides it, destroys it or leaves it open. Windows are looked up by
 * name, and the lookup gives nullptr once a window is destroyed. The tests hold a QPointer to the
 * window across the action, deliver the pending deletions by hand and then compare the pointer
 * with a new lookup.
 */
#include "support/program_fixture.h"
#include "wall/wall_grid.h"

#include <QAction>
#include <QPointer>

namespace velmora::testing {
namespace {

using WindowLife = ProgramFixture;

// Accepts nullptr, so a window that was destroyed or not yet created counts as not shown.
bool shownNow(QWidget* w)
{
    return w && w->isVisible();
}

TEST_F(WindowLife, OnlyALeftDoubleClickOpensTheAddressWindow)
{
    Main& main = start(); // no stored switch: the address code is on
    WallGrid& grid = main.grid();
    QTest::mouseDClick(&grid, Qt::RightButton, {}, grid.cellRect(2).center());
    EXPECT_FALSE(shownNow(window("AddressSetting")));
    EXPECT_TRUE(shownNow(window("MatrixSource"))); // the right press still did its part
    // Cells are numbered from 1, and the press that begins a double click has already selected
    // cell 2.
    EXPECT_EQ(program->state.CurrentUnit, 2);

    QTest::mouseDClick(&grid, Qt::LeftButton, {}, grid.cellRect(4).center());
    EXPECT_TRUE(shownNow(window("AddressSetting")));
}

// What a button (nullptr: the window's close button) leaves of its window.
enum class After { Destroyed, Hidden, StaysShown };

// One row of the table below: show the window, click the button, then expect the given fate.
struct ButtonCase {
    const char* window;
    const char* button;
    After after;
};

const ButtonCase kButtonCases[] = {
    {"Matrix", "Command3", After::Hidden}, // OK
    {"Matrix", "Command4", After::Hidden}, // Cancel
    {"RandomSetting", "Command3", After::Hidden},
    {"AddressSetting", "Command1(0)", After::Hidden},
    {"AddressSetting", "Command1(1)", After::Hidden},
    {"ComSet", "Command2", After::Destroyed},
    {"ComSet", "Command3", After::Destroyed},
    {"Setting", "Command1", After::StaysShown}, // the port does not exist
    {"Setting", "Command2", After::Destroyed},
    {"Num", "Command1", After::Destroyed},
    {"Num", "Command2", After::Destroyed},
    {"Rename", "Command1(0)", After::Destroyed},
    {"Rename", "Command1(1)", After::Destroyed},
    {"PassWord", "Command1", After::Destroyed}, // no password stored, none typed
    {"PassWord", "Command2", After::StaysShown},
    {"PassChange", "Command1", After::Destroyed},
    {"PassChange", "Command2", After::Destroyed},
    {"MatrixIO", "Command1", After::Destroyed},
    {"MatrixIO", "Command2", After::Destroyed},
    {"MatrixInName", "Command1", After::StaysShown},
    {"MatrixInName", "Command2", After::Destroyed},
    {"MatrixSource", "Command1", After::Destroyed},
    {"MatrixSource", "Command2", After::Destroyed},
    {"MatrixSourcePIP", "Command1", After::Destroyed},
    {"MatrixSourcePIP", "Command2", After::Destroyed},
    {"Mode", "Command1", After::StaysShown},
    {"Mode", "Command2", After::StaysShown},
};

TEST_F(WindowLife, ButtonsHideOrDestroyTheirWindow)
{
    for (const ButtonCase& c : kButtonCases) {
        // A fresh program per row keeps windows hidden or left open by one row from affecting the
        // next.
        program = std::make_unique<Program>(dir.path(), messages, clock);
        start();
        program->windows.showWindow(c.window);
        // A QPointer turns null when its widget is deleted, which tells a destroyed window from
        // one that is merely hidden.
        const QPointer<QWidget> before = window(c.window);
        ASSERT_TRUE(before) << c.window;
        clickIn(c.window, QLatin1String(c.button));
        // deleteLater() takes effect when its event is delivered. No event loop runs here, so
        // without this call a destroyed window would still seem alive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const std::string what = std::string(c.window) + "." + c.button;
        switch (c.after) {
        case After::Destroyed:
            EXPECT_FALSE(before) << what;
            EXPECT_EQ(window(c.window), nullptr) << what;
            break;
        case After::Hidden:
        case After::StaysShown:
            // The same address proves that the window was kept, not destroyed and created again.
            EXPECT_EQ(window(c.window), before.data()) << what;
            EXPECT_EQ(shownNow(before), c.after == After::StaysShown) << what;
            break;
        }
        // Ends the old program before the next one is built; the assignment above alone would
        // construct the new one while the old still exists.
        program.reset();
    }
}

TEST_F(WindowLife, EveryCloseButtonDestroysAndTheNextUseCreatesAnew)
{
    Main& main = start();
    for (std::string_view name : kWindowOrder) {
        // Main has to stay open, because its menu is used after the loop.
        if (name == "Main")
            continue;
        // A string_view need not end in a zero byte, so it is copied before it serves as a C
        // string.
        const std::string n(name);
        program->windows.showWindow(n);
        const QPointer<QWidget> before = window(n.c_str());
        ASSERT_TRUE(before) << n;
        before->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(before) << n;
        EXPECT_EQ(window(n.c_str()), nullptr) << n;
    }
    // The next application of the texts creates every one of them again, hidden.
    main.menuAction("MenuChinese")->trigger();
    for (std::string_view name : kWindowOrder) {
        QWidget* w = window(std::string(name).c_str());
        EXPECT_NE(w, nullptr) << name;
        // Main must exist too but remains visible, so it is exempt from the hidden check.
        if (w && name != "Main") {
            EXPECT_FALSE(w->isVisible()) << name;
        }
    }
}

TEST_F(WindowLife, AboutClosesOnAClick)
{
    start();
    program->windows.showWindow("About");
    const QPointer<QWidget> about = window("About");
    ASSERT_TRUE(about);
    QTest::mouseClick(about, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(about);
}

TEST_F(WindowLife, EveryMenuItemShowsItsWindow)
{
    const struct {
        const char* item;
        const char* window;
    } cases[] = {
        {"MenuComSet", "ComSet"},
        {"PanelSet", "Num"},
        {"MenuTitle", "Rename"},
        {"MenuColor", "Color"},
        {"MenuPassWordSet", "PassWord"},
        {"RandomSet", "RandomSetting"},
        {"MenuKey", "Key"},
        {"MenuRoaming", "Roaming"},
        {"MenuMode", "Mode"},
        {"MenuID", "IDctrl"},
        {"MenuMatrix", "Matrix"},
        {"MenuAbout", "About"},
    };
    Main& main = start();
    for (const auto& c : cases) {
        // Taken before the menu item is triggered, so that the pointer comparison below can reveal
        // a second creation.
        QWidget* before = window(c.window); // created hidden at start-up
        ASSERT_NE(before, nullptr) << c.window;
        EXPECT_FALSE(before->isVisible()) << c.window;
        main.menuAction(c.item)->trigger();
        EXPECT_EQ(window(c.window), before) << c.item; // shown, not created again
        EXPECT_TRUE(shownNow(before)) << c.item;
    }
}

} // namespace
} // namespace velmora::testing
