#include "support/program_fixture.h"

#include <QApplication>

#include <string>
#include <vector>

namespace velmora::testing {
namespace {

class KeyboardFocus : public ProgramFixture {
protected:
    // The window of that name shown and active, with the focus on its control `from`.
    QWidget* focusIn(const char* windowName, const QString& from)
    {
        program->windows.showWindow(windowName);
        QWidget* w = window(windowName);
        if (!w)
            return nullptr;
        w->activateWindow();
        QApplication::setActiveWindow(w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w)) << windowName;
        auto* start = w->findChild<QWidget*>(from);
        EXPECT_NE(start, nullptr) << from.toStdString();
        if (start)
            start->setFocus(Qt::TabFocusReason);
        return w;
    }
    // The controls that Tab reaches one after the other, by name.
    std::vector<std::string> tabs(int count)
    {
        std::vector<std::string> reached;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QWidget* now = QApplication::focusWidget();
            reached.push_back(now ? now->objectName().toStdString() : std::string());
        }
        return reached;
    }
    using Names = std::vector<std::string>;
    // Those of the named controls of a window that Tab can reach now: the enabled ones.
    Names enabledOf(const char* windowName, const Names& controls) const
    {
        Names out;
        for (const std::string& name : controls) {
            const auto* c = window(windowName)->findChild<QWidget*>(QString::fromStdString(name));
            if (c && c->isEnabled())
                out.push_back(name);
        }
        return out;
    }
};

TEST_F(KeyboardFocus, TheIdWindowTabsInScreenOrder)
{
    start();
    focusIn("IDctrl", QStringLiteral("Option1"));
    // Single entry, the range's two ends, then the keys row by row as on a remote control.
    EXPECT_EQ(tabs(11), Names({"Text1", "Text2", "Text3", "Command1(7)", "Command1(0)", "Command1(1)",
                               "Command1(2)", "Command1(3)", "Command1(6)", "Command1(4)", "Command1(5)"}));
}

TEST_F(KeyboardFocus, TheSourceWindowsTabInScreenOrder)
{
    start();
    // Row by row: the source list and the box beside it, the input list and its box, OK, Cancel.
    const Names source = {"Combo1", "Check1", "Combo2", "Check2", "Command1", "Command2"};
    for (const char* name : {"MatrixSource", "MatrixSourcePIP"}) {
        focusIn(name, QStringLiteral("Command2"));
        const Names expected = enabledOf(name, source);
        EXPECT_EQ(tabs(static_cast<int>(expected.size())), expected) << name;
    }
}

TEST_F(KeyboardFocus, TabIntoTheModeOptionsLandsOnTheSelectedOne)
{
    Main& main = start();
    QWidget* w = &main;
    w->activateWindow();
    QApplication::setActiveWindow(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    control("Command4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabs(1), Names({"Option2"})) << "multi-screen control is selected at start";

    click(QStringLiteral("Option1"));
    control("Command4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabs(1), Names({"Option1"}));

    // Selected from its caption, without the option ever having the focus.
    QTest::mouseClick(control<QWidget>(QStringLiteral("Label3(1)")), Qt::LeftButton);
    control("Command4")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tabs(1), Names({"Option2"}));
}

} // namespace
} // namespace velmora::testing
