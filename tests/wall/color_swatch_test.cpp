/*
 * Tests the colour swatches as controls: keyboard use, Tab order, what they tell assistive
 * technology, and how they are drawn. Each test starts with custom colours switched on, the Color
 * window active and a block of four cells selected. Key presses and the accessible press action
 * are then held to the same result as a mouse click, through expectPainted.
 */
#include "unit_dialog_fixture.h"
#include "wall/color_window.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QShortcut>

namespace velmora::testing {
namespace {

const QColor kOrange(255, 128, 0); // swatch 8

class ColorSwatchTest : public UnitDialogTest {
protected:
    void SetUp() override
    {
        UnitDialogTest::SetUp();
        // With the switch stored as on the swatches are enabled, which the swatch helper expects
        // of them.
        startWithConfig("[PanelColor]\nPanelColorChecked=1\n");
        program->windows.showWindow("Color");
        QWidget* w = window("Color");
        w->activateWindow();
        QApplication::setActiveWindow(w);
        // Keyboard focus needs an active window, so setup stops here if the platform never
        // activates it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        press(1);
        dragTo(5); // units 1, 2, 4 and 5
        release(5);
    }
    QLabel* swatch(int i) { return dialogControl<QLabel>("Color", QStringLiteral("Label1(%1)").arg(i)); }
    // What a click leaves: the marker on the swatch alone and the selected cells in its colour.
    void expectPainted(int i, const QColor& colour)
    {
        // All swatches are checked, so a marker left behind on an earlier one fails the test.
        for (int k = 0; k < kSwatchCount; ++k)
            EXPECT_EQ(window("Color")->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(k))->text(),
                      k == i ? "***" : "")
                << k;
        for (int u : {1, 2, 4, 5})
            EXPECT_EQ(grid->cellColour(u), colour) << u;
        // Unit 3 is in the first row but outside the block, so it must stay white.
        EXPECT_EQ(grid->cellColour(3), QColor(Qt::white));
    }
};

TEST_F(ColorSwatchTest, SpaceAndReturnDoWhatAClickDoes)
{
    struct Case {
        int swatch;
        Qt::Key key;
        QColor colour;
        const char* stored;
    };
    // Stored colours hold red in the lowest byte, then green, then blue: 255 + 128 * 256 = 33023
    // for the orange, and 192 * 256 = 49152 for the green.
    for (const Case& c :
         {Case{8, Qt::Key_Space, kOrange, "33023"}, Case{1, Qt::Key_Return, QColor(192, 0, 0), "192"},
          Case{4, Qt::Key_Enter, QColor(0, 192, 0), "49152"}}) {
        swatch(c.swatch)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(swatch(c.swatch)->hasFocus());
        QTest::keyClick(swatch(c.swatch), c.key);
        expectPainted(c.swatch, c.colour);
        EXPECT_TRUE(readConfig().contains(QByteArray("PanelColor5=") + c.stored)) << c.swatch;
    }
    // A shortcut of the window on the same key does not take it from the swatch.
    int fired = 0;
    // Qt first offers a key to the focused widget as a shortcut override. Unless the swatch
    // accepts that, the shortcut fires and the swatch never gets the key press.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Space), window("Color"));
    QObject::connect(shortcut, &QShortcut::activated, [&fired] { ++fired; });
    swatch(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(swatch(0), Qt::Key_Space);
    expectPainted(0, QColor(128, 128, 128));
    EXPECT_EQ(fired, 0);

    // No other key clicks.
    grid->paintCell(1, Qt::white, grid->cellText(1));
    // Cell 1 was just painted white by hand, so if either key counted as a click it would turn
    // grey again.
    QTest::keyClick(swatch(0), Qt::Key_A);
    QTest::keyClick(swatch(0), Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(grid->cellColour(1), QColor(Qt::white));
}

TEST_F(ColorSwatchTest, TabGoesDownTheSwatches)
{
    QCheckBox* check1 = dialogControl<QCheckBox>("Color", "Check1");
    check1->setFocus(Qt::TabFocusReason);
    // Tab visits the swatches in index order, and one more Tab after the last wraps round to the
    // check box.
    for (int i = 0; i < kSwatchCount; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), swatch(i)) << i;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), check1);

    // Switched off, the swatches are disabled: Tab passes them by and keys do nothing.
    QTest::mouseClick(check1, Qt::LeftButton);
    QTest::keyClick(check1, Qt::Key_Tab);
    // With the swatches out of the chain, Tab comes straight back to the check box.
    EXPECT_EQ(QApplication::focusWidget(), check1);
}

TEST_F(ColorSwatchTest, AButtonNamedByItsColour)
{
    struct Case {
        int swatch;
        const char* name;
        const char* rgb;
    };
    // The name is the stored number in hex, blue first: &H0040C0 is blue 0, green 64, red 192. The
    // description gives the same colour in red, green, blue order.
    for (const Case& c : {Case{0, "&H808080", "RGB 128, 128, 128"}, Case{2, "&H0040C0", "RGB 192, 64, 0"},
                          Case{8, "&H0080FF", "RGB 255, 128, 0"}, Case{11, "&H000040", "RGB 64, 0, 0"}}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(swatch(c.swatch));
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button) << c.swatch;
        EXPECT_EQ(face->text(QAccessible::Name), c.name);
        EXPECT_EQ(face->text(QAccessible::Description), c.rgb);
        EXPECT_TRUE(face->state().focusable) << c.swatch;
    }
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(swatch(8))->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Goes through the accessibility interface alone, with no mouse or key event.
    actions->doAction(QAccessibleActionInterface::pressAction());
    expectPainted(8, kOrange);
}

// The window looks as before: each swatch a bar of its colour, the marker in white.
TEST_F(ColorSwatchTest, LooksAsABarOfItsColour)
{
    for (int i = 0; i < kSwatchCount; ++i) {
        // No swatch has been clicked in this test, so the centre pixel shows the bare bar and not
        // the marker.
        const QImage image = swatch(i)->grab().toImage();
        EXPECT_EQ(image.pixelColor(1, 1), colourFromStored(kSwatchColours[i])) << i;
        EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2),
                  colourFromStored(kSwatchColours[i]))
            << i;
    }
    // With no marker drawn, its colour can only be read from the palette.
    EXPECT_EQ(swatch(3)->palette().color(QPalette::WindowText), QColor(Qt::white));
}

} // namespace
} // namespace velmora::testing
