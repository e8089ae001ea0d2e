/*
 * Clicks the main window's buttons and captions by name and compares the bytes that reach a
 * pseudo-terminal with the expected wall frames. The peer is set up before the program starts and
 * taken down after it, so the port exists for as long as the program may use it. Clicks through
 * clickAndRead start from an emptied peer, so what it returns belongs to that click. The two bytes
 * after f5 b0 carry the selection held in the program's state, and changing that state changes the
 * frames.
 */
#include "support/program_fixture.h"
#include "support/pty_peer.h"
#include "wall/wall_grid.h"

#include <QLabel>
#include <QMouseEvent>

namespace velmora::testing {
namespace {

// The front panel against a pseudo-terminal at the wall port (COM3 without config.ini).
class FrontPanelTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Must come before start(), since the port is expected to be open as soon as start()
        // returns.
        wall = std::make_unique<PtyPeer>(3);
        start();
        ASSERT_TRUE(program->link.channel(0).isOpen());
        ASSERT_TRUE(messages.messages.empty());
    }
    void TearDown() override
    {
        program.reset();
        wall.reset();
        ProgramFixture::TearDown();
    }
    // What one click sent on the wall port.
    QByteArray clickAndRead(const QString& name, int expectBytes = 7)
    {
        wall->clear();
        click(name);
        // Zero stands for no known length: settle() then returns whatever came, so a stray frame
        // shows in the result.
        return expectBytes ? wall->waitFor(expectBytes) : wall->settle(30);
    }

    std::unique_ptr<PtyPeer> wall;
};

struct ButtonCase {
    const char* button;
    const char* frame; // for the start-up selection, unit 1
};

TEST_F(FrontPanelTest, EveryButtonSendsItsFrame)
{
    // Read a frame as f5 b0, start unit, end unit, command, value, ae: Command1(0) gives 11 11,
    // command 40, value 00. The cases share one running program, so Option1 has to stay last: once
    // it is on, the Command5 buttons send command 31 in place of 30.
    const ButtonCase cases[] = {
        {"Command3", "F5B01111100 1AE"},    {"Command4", "F5B0111110 00AE"},
        {"Command1(0)", "F5B011114000AE"},  {"Command2(0)", "F5B011114001AE"},
        {"Command1(1)", "F5B011114100AE"},  {"Command2(5)", "F5B011114501AE"},
        {"Command1(6)", "F5B011115000AE"},  {"Command2(7)", "F5B011115101AE"},
        {"Command1(8)", "F5B011115200AE"},  {"Command2(9)", "F5B011115301AE"},
        {"Command1(10)", "F5B011116500AE"}, {"Command2(11)", "F5B011116601AE"},
        {"Command1(12)", "F5B011118000AE"}, {"Command2(13)", "F5B011119B01AE"},
        {"Command1(14)", "F5B011119A00AE"}, {"Command2(15)", "F5B011118101AE"},
        {"Command1(16)", "F5B011119C00AE"}, {"Command2(17)", "F5B01111B301AE"},
        {"Command6(0)", "F5B011115A01AE"},  {"Command6(1)", "F5B011115B01AE"},
        {"Command6(3)", "F5B011116001AE"},  {"Command6(4)", "F5B011116101AE"},
        {"Command6(5)", "F5B011116201AE"},  {"Command6(6)", "F5B011116301AE"},
        {"Command6(7)", "F5B011116401AE"},  {"Command6(9)", "F5B011115C01AE"},
        {"Command6(10)", "F5B01111B201AE"}, {"Command6(11)", "F5B01111C601AE"},
        {"Command5(0)", "F5B011113000AE"},  {"Command5(1)", "F5B011113001AE"},
        {"Command5(7)", "F5B011113002AE"},  {"Command5(2)", "F5B01111300BAE"},
        {"Command5(3)", "F5B01111300CAE"},  {"Command5(4)", "F5B01111300EAE"},
        {"Command5(5)", "F5B01111300FAE"},  {"Command5(6)", "F5B011113009AE"},
        {"Option1", "F5B01111CC01AE"},
    };
    for (const auto& c : cases) {
        // Two entries have a blank inside; without it they too decode to seven bytes.
        const QByteArray expected = QByteArray::fromHex(QByteArray(c.frame).replace(' ', ""));
        EXPECT_EQ(clickAndRead(c.button).toHex(' ').toUpper(), expected.toHex(' ').toUpper()) << c.button;
    }
}

TEST_F(FrontPanelTest, ButtonsThatOpenWindowsOrOnlySelectSendNothing)
{
    for (const char* name : {"Command6(2)", "Command6(8)", "Option2"})
        EXPECT_TRUE(clickAndRead(name, 0).isEmpty()) << name;
}

TEST_F(FrontPanelTest, SourceButtonLabelsTheSelectionThenSendsSingleOrMulti)
{
    // In the unit bytes the high digit is the row and the low one the column: 21 is row 2, column
    // 1, and 23 is row 2, column 3.
    program->state.selection = {1, 2, 3, 2}; // units 4 to 6 of the 3-wide wall
    EXPECT_EQ(clickAndRead("Command5(3)").toHex(' '), "f5 b0 21 23 30 0c ae");
    // The labels count from 0 and the cells from 1, so both checks look at unit 6.
    EXPECT_EQ(program->state.UnitSourceLabel[5], " VGA");
    EXPECT_EQ(program->main()->grid().cellText(6), " 6 VGA");

    auto* single = control<QLabel>("Label3(0)");
    wall->clear();
    QTest::mouseClick(single, Qt::LeftButton);
    EXPECT_EQ(wall->waitFor(7).toHex(' '), "f5 b0 21 23 cc 01 ae"); // its caption runs the option's click
    EXPECT_EQ(clickAndRead("Command5(3)").toHex(' '), "f5 b0 21 23 31 0c ae");

    wall->clear();
    // The second caption sends nothing itself but brings command 30 back for the next source
    // button.
    QTest::mouseClick(control<QLabel>("Label3(1)"), Qt::LeftButton);
    EXPECT_TRUE(wall->settle(30).isEmpty());
    EXPECT_EQ(clickAndRead("Command5(3)").toHex(' '), "f5 b0 21 23 30 0c ae");
}

// A caption acts like a button: pressed on, then slid off before the release, it does nothing.
TEST_F(FrontPanelTest, CaptionPressedAndSlidOffDoesNothing)
{
    auto* single = control<QLabel>("Label3(0)");
    auto* option1 = control<QAbstractButton>("Option1");
    ASSERT_FALSE(option1->isChecked());
    wall->clear();
    QTest::mousePress(single, Qt::LeftButton);
    // The release still goes to the caption, 20 pixels beyond its right edge, as it would under a
    // mouse grab.
    QTest::mouseRelease(single, Qt::LeftButton, {}, QPoint(single->width() + 20, single->height() / 2));
    EXPECT_TRUE(wall->settle(30).isEmpty());
    EXPECT_FALSE(option1->isChecked());

    // A right button click is no click either; a left one pressed and released inside is.
    QTest::mouseClick(single, Qt::RightButton);
    EXPECT_TRUE(wall->settle(30).isEmpty());
    QTest::mouseClick(single, Qt::LeftButton);
    EXPECT_EQ(wall->waitFor(7).toHex(' '), "f5 b0 11 11 cc 01 ae");
    EXPECT_TRUE(option1->isChecked());
}

TEST_F(FrontPanelTest, SourceCaptionsAreFixed)
{
    // In index order, which is not the order of the values sent: VIDEO 3 is index 7, yet its frame
    // carries 02.
    const char* captions[] = {"VIDEO 1", "VIDEO 2", "YPbPr", "VGA", "DVI", "HDMI", "S-VIDEO", "VIDEO 3"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(control<QAbstractButton>(QStringLiteral("Command5(%1)").arg(i))->text(), captions[i]);
}

} // namespace
} // namespace velmora::testing
