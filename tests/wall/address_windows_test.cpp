/*
 * Drives the two address windows through the real program and compares the bytes that reach the
 * wall port. RandomSetting holds a stored switch that decides whether a double-click on a cell
 * opens AddressSetting; AddressSetting sends two chosen numbers to the selected cells. Many cases
 * turn on the difference between hiding a window, which keeps its state, and closing it, which
 * destroys it so that the next use loads it afresh.
 */
#include "unit_dialog_fixture.h"
#include "wall/address_windows.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace velmora::testing {
namespace {

class AddressWindowsTest : public UnitDialogTest {
protected:
    // The lookup also expects the button to be enabled, and reports a failure if it is not.
    QRadioButton* option(int n)
    {
        return dialogControl<QRadioButton>("RandomSetting", QStringLiteral("Option%1").arg(n));
    }
    bool broadcastsEnabled()
    {
        // The buttons are looked up directly, since dialogControl would fail the test on a
        // disabled one. The window must exist already.
        QWidget* w = window("RandomSetting");
        return w->findChild<QPushButton*>("Command1")->isEnabled() &&
               w->findChild<QPushButton*>("Command2")->isEnabled();
    }
    void closeWindow(const char* name)
    {
        window(name)->close();
        // Delivers the deferred deletion at once, so the window is gone from the registry when the
        // helper returns instead of at some later turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(AddressWindowsTest, NoStoredSwitchMeansOn)
{
    startWithConfig();
    EXPECT_TRUE(option(1)->isChecked());
    EXPECT_TRUE(broadcastsEnabled());
    EXPECT_FALSE(shown("AddressSetting"));
    doubleClick(5);
    EXPECT_TRUE(shown("AddressSetting"));
    EXPECT_EQ(highlighted(), (std::set<int>{5}));
}

// Numbers count by value, so 0 and 0.0 are off while -1 and 2.5 are on. False is off, and text
// that is neither, such as maybe or an empty value, leaves the switch on.
TEST_F(AddressWindowsTest, StoredSwitchTexts)
{
    const struct {
        const char* stored;
        bool on;
    } cases[] = {{"True", true}, {"False", false}, {"0", false}, {"1", true},    {"-1", true},
                 {"7", true},    {"maybe", true},  {"", true},   {"0.0", false}, {"2.5", true}};
    for (const auto& c : cases) {
        // Each case needs a fresh program, because the switch is read from config.ini when the
        // window loads. The old program is destroyed before its successor is built on the same
        // folder.
        program.reset();
        program = std::make_unique<Program>(dir.path(), messages, clock);
        wall.reset();
        startWithConfig("[RandomSetting]\nOption1=" + QByteArray(c.stored) + "\n");
        EXPECT_EQ(option(1)->isChecked(), c.on) << c.stored;
        EXPECT_EQ(window("RandomSetting")->findChild<QRadioButton*>("Option2")->isChecked(), !c.on)
            << c.stored;
        EXPECT_EQ(broadcastsEnabled(), c.on) << c.stored;
        // The parsing function alone must agree with what the window made of the same text.
        EXPECT_EQ(addressSwitchOn(QString::fromLatin1(c.stored)), c.on) << c.stored;
    }
}

TEST_F(AddressWindowsTest, SwitchOffAndExit)
{
    startWithConfig();
    program->windows.showWindow("RandomSetting");
    clickIn("RandomSetting", "Option2");
    EXPECT_FALSE(broadcastsEnabled());
    clickIn("RandomSetting", "Command3");
    // The file has CRLF line ends, so the section and key are matched with them.
    EXPECT_TRUE(readConfig().contains("[RandomSetting]\r\nOption1=False"));
    EXPECT_FALSE(shown("RandomSetting"));
    ASSERT_NE(window("RandomSetting"), nullptr); // hidden, not closed
    doubleClick(3);
    EXPECT_FALSE(shown("AddressSetting"));
    // With the switch off a double-click still selects the cell.
    EXPECT_EQ(highlighted(), (std::set<int>{3}));

    // On again through Exit.
    program->windows.showWindow("RandomSetting");
    clickIn("RandomSetting", "Option1");
    EXPECT_TRUE(broadcastsEnabled());
    clickIn("RandomSetting", "Command3");
    EXPECT_TRUE(readConfig().contains("Option1=True"));
    doubleClick(3);
    EXPECT_TRUE(shown("AddressSetting"));
}

TEST_F(AddressWindowsTest, TheCloseButtonForgetsAnUnsavedSwitch)
{
    startWithConfig("[RandomSetting]\nOption1=True\n");
    program->windows.showWindow("RandomSetting");
    clickIn("RandomSetting", "Option2");
    closeWindow("RandomSetting");
    // Only Exit writes the switch; closing leaves the stored value alone.
    EXPECT_TRUE(readConfig().contains("Option1=True"));
    EXPECT_EQ(window("RandomSetting"), nullptr);
    // The next double-click loads it again from config.ini: on.
    doubleClick(2);
    ASSERT_NE(window("RandomSetting"), nullptr);
    EXPECT_FALSE(shown("RandomSetting"));
    EXPECT_TRUE(shown("AddressSetting"));

    // Stored off, closed unsaved after switching on: off again at the next use.
    clickIn("AddressSetting", "Command1(1)");
    program->windows.showWindow("RandomSetting");
    clickIn("RandomSetting", "Option2");
    clickIn("RandomSetting", "Command3");
    program->windows.showWindow("RandomSetting");
    clickIn("RandomSetting", "Option1");
    closeWindow("RandomSetting");
    doubleClick(2);
    // The reloaded switch is off again. The address window was hidden earlier in the test, so
    // seeing it here would mean this double-click had opened it.
    EXPECT_FALSE(shown("AddressSetting"));
    EXPECT_FALSE(option(1)->isChecked());
}

TEST_F(AddressWindowsTest, Broadcasts)
{
    startWithConfig();
    program->state.selection = {2, 2, 3, 3}; // not used: every unit
    // Both address bytes are zero in a broadcast, whatever the selection. The two buttons differ
    // only in the byte before the closing ae.
    EXPECT_EQ(clickInAndRead("RandomSetting", "Command1"), hex("f6 b0 00 00 00 00 ae"));
    EXPECT_EQ(clickInAndRead("RandomSetting", "Command2"), hex("f6 b0 00 00 00 01 ae"));
}

TEST_F(AddressWindowsTest, AddressFrameForTheDoubleClickedCell)
{
    startWithConfig();
    doubleClick(6); // row 2, column 3
    auto* combo1 = dialogControl<QComboBox>("AddressSetting", "Combo1");
    auto* combo2 = dialogControl<QComboBox>("AddressSetting", "Combo2");
    ASSERT_EQ(combo1->count(), 100);
    EXPECT_EQ(combo1->itemText(7), "07");
    EXPECT_EQ(combo2->itemText(99), "99");
    EXPECT_EQ(combo1->currentText(), "00");
    combo1->setCurrentIndex(7);
    combo2->setCurrentIndex(42);
    // Row and column share one byte, so row 2, column 3 gives 23, sent twice because a single cell
    // is both first and last. The numbers follow in binary: 7 is 07 and 42 is 2a.
    EXPECT_EQ(clickInAndRead("AddressSetting", "Command1(0)"), hex("f6 b0 23 23 07 2a ae"));
    EXPECT_FALSE(shown("AddressSetting"));

    // A rectangle dragged after the window opened: one frame with its first and last address.
    doubleClick(1);
    press(2);
    dragTo(6);
    release(6);
    // Units 2 to 6 span row 1, column 2 to row 2, column 3, hence 12 and 23.
    EXPECT_EQ(clickInAndRead("AddressSetting", "Command1(0)"), hex("f6 b0 12 23 07 2a ae")); // numbers kept
}

TEST_F(AddressWindowsTest, ReturnSendsWhatOkSendsAndEscapeIsExit)
{
    startWithConfig();
    doubleClick(6);
    auto* combo2 = dialogControl<QComboBox>("AddressSetting", "Combo2");
    combo2->setFocus(Qt::TabFocusReason);
    // With the old text selected, the typed 42 replaces 00 instead of joining it.
    combo2->lineEdit()->selectAll();
    QTest::keyClicks(combo2, "42");
    // Drops earlier bytes, so what is read next can only come from the key press.
    wall->clear();
    QTest::keyClick(combo2, Qt::Key_Return);
    EXPECT_EQ(wall->waitFor(7).toHex(' '), hex("f6 b0 23 23 00 2a ae"));
    EXPECT_FALSE(shown("AddressSetting"));

    doubleClick(6);
    wall->clear();
    QTest::keyClick(dialogControl<QComboBox>("AddressSetting", "Combo1"), Qt::Key_Escape);
    // Absence needs a short wait, since a frame could still be on its way when the key event
    // returns.
    EXPECT_TRUE(wall->settle(30).isEmpty());
    EXPECT_FALSE(shown("AddressSetting"));
    EXPECT_NE(window("AddressSetting"), nullptr) << "hidden, as Exit leaves it";

    // Escape in the switch window is its Exit: the switch is written and the window kept.
    program->windows.showWindow("RandomSetting");
    clickIn("RandomSetting", "Option2");
    QTest::keyClick(option(2), Qt::Key_Escape);
    EXPECT_TRUE(readConfig().contains("[RandomSetting]\r\nOption1=False"));
    EXPECT_FALSE(shown("RandomSetting"));
    EXPECT_NE(window("RandomSetting"), nullptr);
}

TEST_F(AddressWindowsTest, TypedOverListSendsNothingAndStaysOpen)
{
    startWithConfig();
    doubleClick(1);
    auto* combo1 = dialogControl<QComboBox>("AddressSetting", "Combo1");
    // The text must match a list entry exactly: 7 is refused because the list shows 07, and 100
    // lies past the last entry, 99.
    for (const char* typed : {"7", "100", "x", "", "0 7"}) {
        combo1->setEditText(QString::fromLatin1(typed));
        EXPECT_TRUE(clickInAndRead("AddressSetting", "Command1(0)", 0).isEmpty()) << typed;
        EXPECT_TRUE(shown("AddressSetting")) << typed;
    }
    combo1->setEditText("12"); // typed as the list shows it
    // Unit 1 is row 1, column 1, hence 11 twice; 12 is 0c.
    EXPECT_EQ(clickInAndRead("AddressSetting", "Command1(0)"), hex("f6 b0 11 11 0c 00 ae"));
    // The second button only hides.
    doubleClick(1);
    EXPECT_TRUE(clickInAndRead("AddressSetting", "Command1(1)", 0).isEmpty());
    EXPECT_FALSE(shown("AddressSetting"));
}

TEST_F(AddressWindowsTest, ClosedAddressWindowStartsAgainAtZero)
{
    startWithConfig();
    doubleClick(1);
    dialogControl<QComboBox>("AddressSetting", "Combo2")->setCurrentIndex(5);
    closeWindow("AddressSetting");
    doubleClick(1);
    // Closing destroyed the window and its numbers with it; a window that was only hidden would
    // still show 05.
    EXPECT_EQ(dialogControl<QComboBox>("AddressSetting", "Combo2")->currentText(), "00");
}

TEST_F(AddressWindowsTest, ClosedWallPortShowsThePortMessage)
{
    startWithConfig();
    program->link.channel(0).close();
    clickIn("RandomSetting", "Command1");
    doubleClick(1);
    clickIn("AddressSetting", "Command1(0)");
    // One message from the broadcast and one from the address window; the double-click itself adds
    // none.
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 2);
}

TEST_F(AddressWindowsTest, ClosedUnderItsOwnPortMessage)
{
    startWithConfig();
    program->link.channel(0).close();
    doubleClick(1);
    // Turns null when the widget is deleted, which lets the test prove below that the window died
    // during its own click.
    QPointer<QWidget> address = window("AddressSetting");
    messages.whileShown = [this](const MessageRecorder::Message&) {
        // Cleared first so that it runs for one message only. The recorder calls a copy, so this
        // does not destroy the running callback.
        messages.whileShown = nullptr;
        // The window is deleted while its button handler is still waiting for the message to
        // return, so that handler must not touch the window afterwards.
        window("AddressSetting")->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    clickIn("AddressSetting", "Command1(0)");
    EXPECT_TRUE(address.isNull());
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 1);
    doubleClick(1);
    EXPECT_TRUE(shown("AddressSetting"));
}

} // namespace
} // namespace velmora::testing
