/*
 * Checks the windows whose buttons send one adjustment or key frame to the wall: ADC, White and
 * Key. A press addresses the selection as it stands at that moment, from its first to its last
 * cell, and shows the port message when the wall port is closed. Later tests cover captions in
 * both languages and the placing of buttons.
 */
#include "unit_dialog_fixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velmora::testing {
namespace {

class AdjustmentWindowsTest : public UnitDialogTest {
protected:
    void SetUp() override
    {
        // The base class builds the program, so its SetUp() runs before the start. The tests of
        // this class then begin with a running program and default settings.
        UnitDialogTest::SetUp();
        startWithConfig();
    }
};

struct PressCase {
    const char* window;
    const char* button;
    const char* frame; // to the start-up selection, unit 1
};

TEST_F(AdjustmentWindowsTest, EachPressSendsOneFrame)
{
    // In the ADC rows the fifth byte is 54 plus the button's index, so index 3 gives 57; in the
    // White rows it counts from 86, so index 5 gives 8b. Command1 ends in 00 and Command2 in 01.
    // The Key rows share 20 and carry a code for the key, which does not follow the index.
    const PressCase cases[] = {
        {"ADC", "Command1(0)", "f5 b0 11 11 54 00 ae"},   {"ADC", "Command2(0)", "f5 b0 11 11 54 01 ae"},
        {"ADC", "Command1(2)", "f5 b0 11 11 56 00 ae"},   {"ADC", "Command2(3)", "f5 b0 11 11 57 01 ae"},
        {"ADC", "Command2(5)", "f5 b0 11 11 59 01 ae"},   {"White", "Command1(0)", "f5 b0 11 11 86 00 ae"},
        {"White", "Command2(1)", "f5 b0 11 11 87 01 ae"}, {"White", "Command1(4)", "f5 b0 11 11 8a 00 ae"},
        {"White", "Command2(5)", "f5 b0 11 11 8b 01 ae"}, {"Key", "Command1(0)", "f5 b0 11 11 20 7b ae"},
        {"Key", "Command1(4)", "f5 b0 11 11 20 9e ae"},   {"Key", "Command1(11)", "f5 b0 11 11 20 4c ae"},
        {"Key", "Command1(12)", "f5 b0 11 11 20 00 ae"},  {"Key", "Command1(13)", "f5 b0 11 11 20 10 ae"},
        {"Key", "Command1(17)", "f5 b0 11 11 20 17 ae"},  {"Key", "Command1(20)", "f5 b0 11 11 20 1c ae"},
        {"Key", "Command1(21)", "f5 b0 11 11 20 45 ae"},  {"Key", "Command1(23)", "f5 b0 11 11 20 12 ae"},
    };
    for (const auto& c : cases) {
        // Drops the bytes of the previous press, so what is read next belongs to this one.
        wall->clear();
        clickIn(c.window, QString::fromLatin1(c.button));
        // Exactly one frame: nothing more arrives after it.
        EXPECT_EQ(wall->settle(40).toHex(' '), hex(c.frame)) << c.window << " " << c.button;
    }
}

TEST_F(AdjustmentWindowsTest, ThePressGoesToTheSelectionOfTheMoment)
{
    program->windows.showWindow("White");
    // Column comes before row here: column 2, row 1 to column 3, row 3 gives the addresses 12 and
    // 33.
    program->state.selection = {2, 1, 3, 3};
    EXPECT_EQ(clickInAndRead("White", "Command2(5)"), hex("f5 b0 12 33 8b 01 ae"));
    // Cell 4 is row 2, column 1. White has been open all the while, yet the next frame goes to 21,
    // so the target is not fixed when a window opens.
    press(4);
    release(4);
    EXPECT_EQ(clickInAndRead("White", "Command2(5)"), hex("f5 b0 21 21 8b 01 ae"));
    EXPECT_EQ(clickInAndRead("Key", "Command1(12)"), hex("f5 b0 21 21 20 00 ae"));
}

TEST_F(AdjustmentWindowsTest, WithTheWallPortClosedEveryPressShowsThePortMessage)
{
    program->link.channel(0).close();
    clickIn("ADC", "Command1(1)");
    clickIn("Key", "Command1(1)");
    EXPECT_EQ(messages.count(program->state.text.TxtMsgComError), 2);
}

TEST_F(AdjustmentWindowsTest, Captions)
{
    const UiText& t = program->state.text;
    // No window is shown in this test: after the start they can be found with their captions
    // already set.
    EXPECT_EQ(window("ADC")->windowTitle(), t.TxtAdcCaption);
    EXPECT_EQ(window("White")->windowTitle(), t.TxtWhiteCaption);
    EXPECT_EQ(window("Key")->windowTitle(), "虚拟键盘");
    for (const char* w : {"ADC", "White"}) {
        EXPECT_EQ(dialogControl<QLabel>(w, "Label1(0)")->text(), "红色");
        EXPECT_EQ(dialogControl<QLabel>(w, "Label1(4)")->text(), "绿色");
        EXPECT_EQ(dialogControl<QLabel>(w, "Label1(5)")->text(), "蓝色");
    }
    const struct {
        int key;
        const char* caption;
    } keys[] = {{0, "静音"}, {2, "电源"}, {4, "↑"},  {6, "←"},        {8, "→"},
                {10, "↓"},   {11, "0"},   {12, "1"}, {23, "定时开关"}};
    for (const auto& k : keys)
        EXPECT_EQ(dialogControl<QPushButton>("Key", QStringLiteral("Command1(%1)").arg(k.key))->text(),
                  QString::fromUtf8(k.caption));
}

TEST_F(AdjustmentWindowsTest, KeysSitThreeToARowInIndexOrder)
{
    // Qt settles a window's layout when it is shown, so positions are read only after that.
    program->windows.showWindow("Key");
    auto at = [this](int i) {
        return dialogControl<QPushButton>("Key", QStringLiteral("Command1(%1)").arg(i))->geometry();
    };
    for (int i = 0; i < 24; ++i) {
        const QRect r = at(i);
        EXPECT_EQ(r.size(), at(0).size()) << i;
        // i / 3 * 3 is the first key of the row and i % 3 the top key of the column. Key 7 must
        // share its height with key 6 and its left edge with key 1.
        EXPECT_EQ(r.y(), at(i / 3 * 3).y()) << i;
        EXPECT_EQ(r.x(), at(i % 3).x()) << i;
        // The first row has no key above it, and the first key of a row has none to its left, so
        // those comparisons are left out.
        if (i >= 3) {
            EXPECT_GT(r.y(), at(i - 3).y()) << i;
        }
        if (i % 3) {
            EXPECT_GT(r.x(), at(i - 1).x()) << i;
        }
    }
    // Drive on the left, cut-off on the right, in ADC and White alike.
    for (const char* w : {"ADC", "White"}) {
        program->windows.showWindow(w);
        EXPECT_LT(dialogControl<QWidget>(w, "Frame1")->x(), dialogControl<QWidget>(w, "Frame2")->x());
        // x() counts from the parent widget, so both buttons are mapped to the window before they
        // are compared.
        EXPECT_LT(dialogControl<QWidget>(w, "Command1(3)")->mapTo(window(w), QPoint()).x(),
                  dialogControl<QWidget>(w, "Command2(3)")->mapTo(window(w), QPoint()).x());
    }
}

} // namespace
} // namespace velmora::testing

namespace velmora::testing {
namespace {

using EnglishCaptionsTest = UnitDialogTest;

// This runs on the plain base fixture, because AdjustmentWindowsTest has already started its
// program before the test body could choose a language.
TEST_F(EnglishCaptionsTest, UnitDialogsTakeTheEnglishTexts)
{
    startWithConfig("[Language Setting]\nLanguage=English\n");
    const struct {
        const char* window;
        const char* control; // nullptr: the window's caption
        const char* caption;
    } cases[] = {
        {"ADC", nullptr, "ADC Adjust"},
        {"White", "Frame2", "CutOff"},
        {"Key", "Command1(21)", "HVLimit Off"},
        {"IDctrl", "Option2", "Group"},
        {"IDctrl", "Command1(1)", "Source"},
        {"Num", "Label1", "Hor unit sum"},
        {"Rename", "Command1(1)", "Cancel"},
        {"About", "Label1", "Velmora Control System"},
        {"Color", "Check1", "Use Custom Color"},
        {"RandomSetting", "Option2", "Close"},
        {"AddressSetting", "Command1(1)", "Exit"},
    };
    for (const auto& c : cases) {
        QWidget* w = window(c.window);
        ASSERT_NE(w, nullptr) << c.window;
        QString shown = w->windowTitle();
        if (c.control) {
            // Looked up directly, so a control that is disabled at the start can have its caption
            // checked too.
            QWidget* control = w->findChild<QWidget*>(QString::fromLatin1(c.control));
            ASSERT_NE(control, nullptr) << c.window << " " << c.control;
            // Buttons and labels give their caption through text(), a group box through title(),
            // so the type decides which call is made.
            if (auto* b = qobject_cast<QAbstractButton*>(control))
                shown = b->text();
            else if (auto* l = qobject_cast<QLabel*>(control))
                shown = l->text();
            else if (auto* g = qobject_cast<QGroupBox*>(control))
                shown = g->title();
        }
        EXPECT_EQ(shown, QString::fromLatin1(c.caption)) << c.window << " " << (c.control ? c.control : "");
    }
}

} // namespace
} // namespace velmora::testing
