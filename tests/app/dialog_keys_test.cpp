/*
 * Runs the same keyboard checks over a table of dialogs: which button is the default, what Escape
 * and Return do, and that Ctrl or Alt turns both off. Each parameterised test shows its dialog
 * through shownWithSpies, which attaches a click counter to every push button, then sends keys to
 * the control named in the row and compares the counters. The spies have to be in place before a
 * key is pressed, as earlier clicks are not recorded. Two separate tests cover focus cases that
 * the table does not express.
 */
#include "support/program_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include <map>
#include <memory>
#include <string>

namespace velmora::testing {
namespace {

// A dialog, the control the keys are pressed in, and the buttons Escape and Return click
// (nullptr: Escape closes the window as its close button does; Return clicks nothing).
struct DialogKeys {
    const char* window;
    // May also be the object name of the window itself, as in the About row.
    const char* from;
    const char* cancel;
    const char* ok;
};

// googletest finds this overload through the argument's namespace and prints the window name for a
// parameter instead of its raw bytes.
void PrintTo(const DialogKeys& keys, std::ostream* os)
{
    *os << keys.window;
}

// Each row runs through all four TEST_P tests. The window name becomes part of the test name, so
// it has to be unique and may hold only characters that googletest accepts there.
const DialogKeys kDialogs[] = {
    {"Rename", "Text1", "Command1(1)", "Command1(0)"},
    {"Num", "Combo1", "Command2", "Command1"},
    {"ComSet", "Check1(1)", "Command3", "Command2"},
    {"Setting", "cboSpeed", "Command2", "Command1"},
    {"PassWord", "Text1", nullptr, "Command1"},
    {"PassChange", "Text2", "Command2", "Command1"},
    {"Matrix", "Combo5", "Command4", "Command3"},
    {"MatrixIO", "Combo1", "Command2", "Command1"},
    {"MatrixInName", "Text1", "Command2", "Command1"},
    {"MatrixSource", "Combo1", "Command2", "Command1"},
    {"MatrixSourcePIP", "Combo1", "Command2", "Command1"},
    {"RandomSetting", "Option1", "Command3", nullptr},
    {"AddressSetting", "Combo2", "Command1(1)", "Command1(0)"},
    {"Mode", "Text1", nullptr, nullptr},
    {"Key", "Command1(0)", nullptr, nullptr},
    {"IDctrl", "Text2", nullptr, nullptr},
    {"Roaming", "Command3(0)", nullptr, nullptr},
    {"ADC", "Command1(0)", nullptr, nullptr},
    {"White", "Command2(3)", nullptr, nullptr},
    {"Color", "Check1", nullptr, nullptr},
    {"About", "About", nullptr, nullptr},
};

class DialogKeysTest : public ProgramFixture, public ::testing::WithParamInterface<DialogKeys> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        start();
        // Starting can itself raise a message, such as the one for the wall port, so the list is
        // emptied before the test body.
        messages.messages.clear();
    }
    // The dialog shown, with a spy on each of its push buttons.
    QWidget* shownWithSpies()
    {
        program->windows.showWindow(GetParam().window);
        QWidget* w = window(GetParam().window);
        EXPECT_NE(w, nullptr);
        // Drops the counts of an earlier call. The map is keyed by object name, so buttons sharing
        // a name would share one entry, held by the last one found.
        spies.clear();
        if (w)
            for (QPushButton* b : w->findChildren<QPushButton*>())
                spies[b->objectName().toStdString()] = std::make_unique<QSignalSpy>(b, &QPushButton::clicked);
        return w;
    }
    // The control the keys are pressed in, with the focus.
    QWidget* from(QWidget* w) const
    {
        const QString name = QLatin1String(GetParam().from);
        // findChild searches descendants only, so the window has to be compared separately for a
        // row that names the window itself.
        QWidget* control = w->objectName() == name ? w : w->findChild<QWidget*>(name);
        if (control)
            control->setFocus(Qt::TabFocusReason);
        return control;
    }
    // The assertions need a void function, and a failure here leaves only this helper, not the
    // calling test.
    void press(QWidget* w, Qt::Key key)
    {
        QWidget* target = from(w);
        ASSERT_NE(target, nullptr) << GetParam().from;
        ASSERT_TRUE(target->isEnabled()) << GetParam().from;
        QTest::keyClick(target, key);
        QCoreApplication::processEvents();
    }
    // The buttons that were clicked, by name, with how often.
    std::map<std::string, int> clicked() const
    {
        std::map<std::string, int> out;
        // Buttons without clicks are left out, so comparing with a map of one entry also proves
        // that no other button was clicked.
        for (const auto& [name, spy] : spies)
            if (spy->count())
                out[name] = static_cast<int>(spy->count());
        return out;
    }

    // QSignalSpy cannot be copied, hence the pointers. A spy keeps its count after its button is
    // destroyed, so clicked() still works once a key has closed the dialog.
    std::map<std::string, std::unique_ptr<QSignalSpy>> spies;
};

TEST_P(DialogKeysTest, OnlyTheOkButtonIsTheDefault)
{
    QWidget* w = shownWithSpies();
    ASSERT_NE(w, nullptr);
    for (const QPushButton* b : w->findChildren<QPushButton*>())
        EXPECT_EQ(b->isDefault(), GetParam().ok && b->objectName() == QLatin1String(GetParam().ok))
            << b->objectName().toStdString();
}

TEST_P(DialogKeysTest, EscapeClicksCancelOrClosesLikeTheCloseButton)
{
    QWidget* w = shownWithSpies();
    ASSERT_NE(w, nullptr);
    // Becomes null when the widget is destroyed, which a plain pointer could not show.
    const QPointer<QWidget> dialog(w);
    press(w, Qt::Key_Escape);
    if (GetParam().cancel) {
        EXPECT_EQ(clicked(), (std::map<std::string, int>{{GetParam().cancel, 1}}));
    } else {
        EXPECT_TRUE(clicked().empty());
        EXPECT_EQ(window(GetParam().window), nullptr) << "closed and forgotten";
        // Deletion requested with deleteLater waits for control to return to the event loop, which
        // does not happen inside a test, so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dialog.isNull()) << "destroyed";
    }
}

TEST_P(DialogKeysTest, ReturnClicksTheOkButtonOnly)
{
    QWidget* w = shownWithSpies();
    ASSERT_NE(w, nullptr);
    press(w, Qt::Key_Return);
    if (GetParam().ok) {
        EXPECT_EQ(clicked(), (std::map<std::string, int>{{GetParam().ok, 1}}));
    } else {
        // A focused push button takes Return as a click of its own.
        std::map<std::string, int> expected;
        // The spies hold push buttons only, so a hit means the focused control is one. In White
        // the keys go to Command2(3), a push button, and exactly one click on it is expected; a
        // control of another kind leaves the map empty.
        if (spies.count(GetParam().from))
            expected[GetParam().from] = 1;
        EXPECT_EQ(clicked(), expected);
        EXPECT_NE(window(GetParam().window), nullptr);
    }
}

TEST_P(DialogKeysTest, KeysWithCtrlOrAltAreNoDialogKeys)
{
    QWidget* w = shownWithSpies();
    ASSERT_NE(w, nullptr);
    QWidget* target = from(w);
    ASSERT_NE(target, nullptr);
    for (Qt::KeyboardModifier held : {Qt::ControlModifier, Qt::AltModifier}) {
        QTest::keyClick(target, Qt::Key_Escape, held);
        QTest::keyClick(target, Qt::Key_Return, held);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(clicked().empty());
    // Compares with the same pointer, so a dialog closed and created anew would fail too.
    EXPECT_EQ(window(GetParam().window), w);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, DialogKeysTest, ::testing::ValuesIn(kDialogs),
                         [](const auto& info) { return std::string(info.param.window); });

using DialogKeysFocus = ProgramFixture;

TEST_F(DialogKeysFocus, ReturnOnAFocusedButtonClicksThatButton)
{
    start();
    program->windows.showWindow("Rename");
    QWidget* rename = window("Rename");
    ASSERT_NE(rename, nullptr);
    // The text typed below gives OK something to store, so an unchanged file shows that Return on
    // Cancel did not also trigger the default button.
    const QByteArray before = readConfig();
    auto* cancel = dialogControl<QPushButton>("Rename", QStringLiteral("Command1(1)"));
    dialogControl<QLineEdit>("Rename", QStringLiteral("Text1"))->setText(QStringLiteral("typed"));
    QSignalSpy cancelled(cancel, &QPushButton::clicked);
    cancel->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(window("Rename"), nullptr);
    EXPECT_EQ(readConfig(), before);
}

TEST_F(DialogKeysFocus, TheAboutWindowTakesTheFocusSoEscapeReachesIt)
{
    start();
    program->windows.showWindow("About");
    QWidget* about = window("About");
    ASSERT_NE(about, nullptr);
    about->activateWindow();
    QApplication::setActiveWindow(about);
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    // The window itself has to hold the focus, since the key below is sent to whatever widget has
    // it.
    EXPECT_EQ(QApplication::focusWidget(), about);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(window("About"), nullptr);
}

} // namespace
} // namespace velmora::testing
