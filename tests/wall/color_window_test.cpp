/*
 * Tests the Color window together with the wall grid and config.ini. A click on a swatch paints
 * the selected cells and stores one PanelColor key for each; the check box decides whether stored
 * colours are shown and swatches take clicks. The tests follow those colours through switching off
 * and on, a restart value, closing the window and a right press on a painted cell.
 */
#include "unit_dialog_fixture.h"
#include "wall/color_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace velmora::testing {
namespace {

const QColor kOrange(255, 128, 0); // swatch 8

class ColorWindowTest : public UnitDialogTest {
protected:
    QCheckBox* check1() { return dialogControl<QCheckBox>("Color", "Check1"); }
    // Looks the label up without expecting it to be enabled, since several tests examine or click
    // disabled swatches. The window must exist.
    QLabel* swatch(int i) { return window("Color")->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i)); }
    void clickSwatch(int i) { QTest::mouseClick(swatch(i), Qt::LeftButton); }
    // True only if all swatches are in the expected state, so passing false asks whether all are
    // disabled, not whether some are.
    bool swatchesEnabled(bool expected)
    {
        for (int i = 0; i < kSwatchCount; ++i)
            if (swatch(i)->isEnabled() != expected)
                return false;
        return true;
    }
    QByteArray ini() const { return readConfig(); }
};

TEST_F(ColorWindowTest, SwatchPaintsTheSelectedBlockAndStoresIt)
{
    startWithConfig();
    program->windows.showWindow("Color");
    EXPECT_TRUE(swatchesEnabled(false));
    QTest::mouseClick(check1(), Qt::LeftButton);
    EXPECT_TRUE(ini().contains("PanelColorChecked=1"));
    EXPECT_TRUE(swatchesEnabled(true));
    press(1);
    dragTo(5);
    release(5);
    // The lone blank as source label is what suppresses the matrix label set on the next line; the
    // caption check below relies on both.
    program->state.UnitSourceLabel[4] = " ";
    program->state.UnitMatrixLabel[4] = "--2";
    clickSwatch(8);
    for (int u : {1, 2, 4, 5})
        EXPECT_EQ(grid->cellColour(u), kOrange) << u;
    for (int u : {3, 6, 7, 8, 9})
        EXPECT_EQ(grid->cellColour(u), QColor(Qt::white)) << u;
    EXPECT_EQ(grid->cellText(4), " 4"); // the caption rule of a drag: a lone blank hides the labels
    const QByteArray stored = ini();
    for (int u : {1, 2, 4, 5})
        EXPECT_TRUE(stored.contains("PanelColor" + QByteArray::number(u) + "=33023\r\n")) << u;
    // Units 3 and 6 lie between 1 and 5 or just after it by number but outside the 2 by 2 block.
    // No key at all is written for them, not even one for white.
    for (int u : {3, 6})
        EXPECT_FALSE(stored.contains("PanelColor" + QByteArray::number(u) + "=")) << u;
    for (int i = 0; i < kSwatchCount; ++i)
        EXPECT_EQ(swatch(i)->text(), i == 8 ? "***" : "") << i;
    // The selection itself is unchanged.
    EXPECT_EQ(clickAndRead("Command3"), hex("f5 b0 11 22 10 01 ae"));

    // A second click moves the marker and repaints the cells that are still selected.
    clickSwatch(1);
    EXPECT_EQ(swatch(8)->text(), "");
    EXPECT_EQ(swatch(1)->text(), "***");
    EXPECT_EQ(grid->cellColour(5), QColor(192, 0, 0));
}

TEST_F(ColorWindowTest, SwitchOffAndOnAgain)
{
    // Red is the lowest byte: 255 is pure red, and 16744576 is hex FF8080, which gives blue 255,
    // green 128 and red 128. Text that is not a number leaves the cell white.
    startWithConfig(
        "[PanelColor]\nPanelColorChecked=1\nPanelColor2=255\nPanelColor3=16744576\nPanelColor4=junk\n");
    EXPECT_EQ(grid->cellColour(2), QColor(255, 0, 0));
    EXPECT_EQ(grid->cellColour(3), QColor(128, 128, 255));
    EXPECT_EQ(grid->cellColour(4), QColor(Qt::white)); // not a colour
    EXPECT_EQ(grid->cellColour(5), QColor(Qt::white)); // never painted
    program->windows.showWindow("Color");
    EXPECT_TRUE(check1()->isChecked());
    EXPECT_TRUE(swatchesEnabled(true));
    program->state.UnitSourceLabel[2] = " ";
    program->state.UnitMatrixLabel[2] = "--4";

    QTest::mouseClick(check1(), Qt::LeftButton);
    EXPECT_TRUE(ini().contains("PanelColorChecked=0"));
    // Switching off hides the colours but keeps their keys, which is what lets the second click on
    // the check box bring them back.
    EXPECT_TRUE(ini().contains("PanelColor2=255"));
    EXPECT_TRUE(swatchesEnabled(false));
    // Starts at 2 because unit 1 is the selected cell and is checked separately below.
    for (int u = 2; u <= 9; ++u)
        EXPECT_EQ(grid->cellColour(u), QColor(Qt::white)) << u;
    EXPECT_EQ(grid->cellColour(1), kSelectedCellColour); // the selection keeps its highlight
    // The same kind of labels that a swatch click shortens to the bare number appear in full here.
    EXPECT_EQ(grid->cellText(2), " 2 --4");              // full captions
    clickSwatch(8);                                      // disabled: takes no click
    EXPECT_EQ(swatch(8)->text(), "");

    QTest::mouseClick(check1(), Qt::LeftButton);
    EXPECT_EQ(grid->cellColour(2), QColor(255, 0, 0));
    EXPECT_EQ(grid->cellColour(1), kSelectedCellColour);
    EXPECT_TRUE(swatchesEnabled(true));
}

TEST_F(ColorWindowTest, StartUpWithTheSwitchOff)
{
    startWithConfig("[PanelColor]\nPanelColorChecked=0\nPanelColor2=255\n");
    EXPECT_EQ(grid->cellColour(2), QColor(Qt::white));
    // The press makes the grid repaint, which must not bring the stored colour back while the
    // switch is off.
    press(5);
    EXPECT_EQ(grid->cellColour(2), QColor(Qt::white));
    EXPECT_FALSE(ini().contains("PanelColorChecked=1"));
}

TEST_F(ColorWindowTest, RightPressTakesAStoredColourAsUnselected)
{
    startWithConfig("[PanelColor]\nPanelColorChecked=1\nPanelColor6=255\n");
    press(1);
    dragTo(5);
    release(5);
    gridMouse(QEvent::MouseButtonPress, 6, Qt::RightButton, Qt::RightButton);
    // Unit 6 is red, neither white nor the selection colour. It still counts as outside the
    // selected block, so the right press moves the selection to it.
    EXPECT_EQ(highlighted(), (std::set<int>{6}));
    EXPECT_EQ(program->state.CurrentUnit, 6);
}

TEST_F(ColorWindowTest, ClosingTheWindowTurnsCustomColoursOffForTheRun)
{
    startWithConfig("[PanelColor]\nPanelColorChecked=1\nPanelColor2=255\n");
    program->windows.showWindow("Color");
    window("Color")->close();
    // Runs the deferred deletion now; until then the registry could still hold the old window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window("Color"), nullptr);
    press(5); // the repaint creates it again, unticked
    ASSERT_NE(window("Color"), nullptr);
    EXPECT_FALSE(shown("Color"));
    EXPECT_FALSE(window("Color")->findChild<QCheckBox*>("Check1")->isChecked());
    EXPECT_EQ(grid->cellColour(2), QColor(Qt::white));
    // The stored switch stays on although the new window is unticked, so the setting for the next
    // start is not lost.
    EXPECT_TRUE(ini().contains("PanelColorChecked=1"));
    program->windows.showWindow("Color");
    EXPECT_TRUE(swatchesEnabled(false));
}

TEST_F(ColorWindowTest, PlacedNearTheLeftEdge)
{
    startWithConfig();
    QWidget* color = window("Color");
    const QRect screen = color->screen()->geometry();
    // One 32nd of the free width lies to the left: a 640 pixel window on a 1920 pixel screen
    // starts 40 pixels in. Vertically it is centred.
    EXPECT_EQ(color->x(), screen.left() + (screen.width() - color->width()) / 32);
    EXPECT_EQ(color->y(), screen.top() + (screen.height() - color->height()) / 2);
    EXPECT_EQ(color->windowTitle(), "颜色设置");
    EXPECT_EQ(check1()->text(), "使用自定义颜色");
}

TEST(UnitColours, StoredValues)
{
    EXPECT_EQ(colourFromStored(33023), kOrange);
    EXPECT_EQ(storedFromColour(kOrange), 33023);
    // 12582912 is 192 * 65536, a pure blue of 192. The next value, 4194368, is 64 * 65536 + 64, so
    // blue and red are both 64.
    EXPECT_EQ(kSwatchColours[6], 12582912);
    EXPECT_EQ(kSwatchColours[9], 4194368);
}

} // namespace
} // namespace velmora::testing
