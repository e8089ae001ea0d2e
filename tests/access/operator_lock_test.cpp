/*
 * Runs the whole program on a config file and checks how the operator password locks and unlocks
 * the main window. The fixture writes the stored password before the start, works the password and
 * change windows through their named controls, and reads the outcome from the shared state, the
 * config store and the collected messages. A typical test starts with some stored password, logs
 * in, logs out or changes it, then compares the message, the lock flag and the enabled controls.
 * Reading the messages also empties them, so a comparison covers only what came after the previous
 * one.
 */
#include "access/operator_lock.h"
#include "access/password.h"
#include "support/program_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleOption>
#include <QTabWidget>

#include <optional>

namespace velmora::testing {
namespace {

// Menu items that must be grey while locked; expectGuarded() checks them together with the tab
// widget and its six rows of controls.
const char* const kGuardedMenuNames[] = {"MenuAbout",  "MenuID",   "MenuKey",     "MenuLanguage",
                                         "MenuMatrix", "MenuMode", "MenuRoaming", "MenuComSet",
                                         "MenuTitle",  "PanelSet"};
// These stay enabled in both states. MenuPassWordSet has to: login() opens its window through that
// item, and a disabled QAction does nothing when triggered.
const char* const kFreeMenuNames[] = {"MenuSet", "MenuColor", "MenuPassWordSet", "RandomSet", "MenuExit"};
const char* const kFreeControls[] = {"Command3",    "Command4",    "Command5(0)", "Command5(1)",
                                     "Command5(2)", "Command5(3)", "Command5(4)", "Command5(5)",
                                     "Command5(6)", "Command5(7)", "Option1",     "Option2",
                                     "Label3(0)",   "Label3(1)",   "Picture1"};

class OperatorLockTest : public ProgramFixture {
protected:
    // nullopt: no PassWord key at all.
    void startWithPassword(const std::optional<QString>& stored)
    {
        // Written before start(), which settles whether the program comes up locked. An empty
        // string writes the key with no value, a different case from nullopt, where nothing is
        // written.
        if (stored)
            writeConfig("[Setting]\r\nPassWord=" + stored->toUtf8() + "\r\n");
        start();
        // Messages from the start-up are dropped, so the first takeMessages() holds only what the
        // test caused.
        messages.messages.clear();
    }

    QTabWidget* tabs() { return program->main()->findChild<QTabWidget*>("SSTab1"); }
    // Six rows of three controls, Command1(0) to Label1(5), 18 in all. A name that is not found
    // gives a null entry, which the caller has to check.
    std::vector<QWidget*> guardedRows()
    {
        std::vector<QWidget*> rows;
        for (int k = 0; k < 6; ++k)
            for (const char* name : {"Command1", "Command2", "Label1"})
                rows.push_back(
                    program->main()->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(k)));
        return rows;
    }
    // Every guarded control has this state, every other one stays enabled.
    void expectGuarded(bool enabled)
    {
        ASSERT_NE(tabs(), nullptr);
        EXPECT_EQ(tabs()->isEnabled(), enabled);
        for (QWidget* row : guardedRows()) {
            // The ASSERT lines return from this helper only; the calling test goes on with its
            // failure recorded.
            ASSERT_NE(row, nullptr);
            // isEnabledTo() leaves out the tab widget's own state, so while locked a row that is
            // grey only because the tab widget is disabled fails here.
            EXPECT_EQ(row->isEnabledTo(tabs()), enabled) << row->objectName().toStdString();
        }
        for (const char* name : kGuardedMenuNames)
            EXPECT_EQ(program->main()->menuAction(name)->isEnabled(), enabled) << name;
        for (const char* name : kFreeMenuNames)
            EXPECT_TRUE(program->main()->menuAction(name)->isEnabled()) << name;
        for (const char* name : kFreeControls) {
            auto* w = program->main()->findChild<QWidget*>(name);
            ASSERT_NE(w, nullptr) << name;
            // isEnabled() counts the parents as well, so a free control under a disabled parent
            // fails even if nobody disabled the control itself.
            EXPECT_TRUE(w->isEnabled()) << name;
        }
    }
    // Command1..3 of the password window: enabled or not.
    std::string passWordButtons()
    {
        // One digit per button in the order of the names: "100" means only Command1 can be
        // clicked. A button that is not found also gives 0. The password window must exist when
        // this is called.
        std::string s;
        for (const char* name : {"Command1", "Command2", "Command3"}) {
            auto* b = window("PassWord")->findChild<QAbstractButton*>(name);
            s += b && b->isEnabled() ? '1' : '0';
        }
        return s;
    }
    void showPassWord() { program->main()->menuAction("MenuPassWordSet")->trigger(); }
    void login(const QString& entry)
    {
        // Going through the menu item, as a user does, also proves that the item still works while
        // locked.
        showPassWord();
        auto* text1 = dialogControl<QLineEdit>("PassWord", "Text1");
        ASSERT_NE(text1, nullptr);
        text1->setText(entry);
        clickIn("PassWord", "Command1");
    }
    void logout()
    {
        showPassWord();
        clickIn("PassWord", "Command2");
    }
    void change(const QString& old, const QString& fresh, const QString& again)
    {
        // Opened by name, not through the password window, so a test can change the password while
        // the program is locked.
        program->windows.showWindow("PassChange");
        const QString entries[] = {old, fresh, again};
        // Text1 takes the old password, Text2 the new one and Text3 its repetition. All three are
        // overwritten, so nothing is left from an earlier try in the same window.
        for (int r = 0; r < 3; ++r)
            dialogControl<QLineEdit>("PassChange", QStringLiteral("Text%1").arg(r + 1))->setText(entries[r]);
        clickIn("PassChange", "Command1");
    }
    // The default tells a key that is absent from one that is present but empty.
    QString stored() { return program->store.ReadIni("Setting", "PassWord", "<missing>"); }
    const UiText& text() { return program->state.text; }
    // The messages shown since the last look, as "text|title" lines.
    std::vector<std::string> takeMessages()
    {
        std::vector<std::string> out;
        for (const auto& m : messages.messages)
            out.push_back((m.text + "|" + m.title).toStdString());
        messages.messages.clear();
        return out;
    }
    std::string wrong() { return (text().TxtMsgPasswordWrong + "|" + text().TxtMsgErrorTitle).toStdString(); }
};

// Runs one test for two stored states, no key and an empty key, which must behave alike.
class NoPassword : public OperatorLockTest, public ::testing::WithParamInterface<std::optional<QString>> {};

TEST_P(NoPassword, EmptyEntryLogsInAndLogoutStillLocks)
{
    startWithPassword(GetParam());
    EXPECT_FALSE(program->state.UiLocked);
    expectGuarded(true);
    ASSERT_NE(window("PassWord"), nullptr) << "made hidden at start-up";
    EXPECT_EQ(passWordButtons(), "111");

    // The entry is checked even though the program is already unlocked: with no password stored,
    // anything but an empty entry is wrong.
    login("x");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()});
    ASSERT_NE(window("PassWord"), nullptr);
    EXPECT_EQ(window("PassWord")->findChild<QLineEdit*>("Text1")->text(), "x") << "the entry stays as typed";

    login("");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(window("PassWord"), nullptr) << "login closes the window";
    EXPECT_FALSE(program->state.UiLocked);

    logout();
    EXPECT_TRUE(program->state.UiLocked);
    expectGuarded(false);
    EXPECT_EQ(passWordButtons(), "100");
    EXPECT_NE(window("PassWord"), nullptr) << "logout keeps the window";

    login("");
    EXPECT_FALSE(program->state.UiLocked);
    expectGuarded(true);
    // The login has closed the window, so it is opened again before its buttons and entry are
    // read.
    showPassWord();
    EXPECT_EQ(passWordButtons(), "111") << "loaded again with all three";
    EXPECT_TRUE(window("PassWord")->findChild<QLineEdit*>("Text1")->text().isEmpty());

    // A change needs an empty old password.
    change("x", "new", "new");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()});
    // The refused change stores nothing. Both forms are accepted because one case starts without
    // the key and the other with an empty one.
    EXPECT_TRUE(stored().isEmpty() || stored() == "<missing>");
}

// info.param tests the optional, not the string in it, so an empty stored password is still named
// KeyEmpty.
INSTANTIATE_TEST_SUITE_P(Cases, NoPassword,
                         ::testing::Values(std::nullopt, std::optional<QString>(QString())),
                         [](const auto& info) { return info.param ? "KeyEmpty" : "KeyMissing"; });

TEST_F(OperatorLockTest, ReturnInTheEntryLogsInAndEscapeClosesLikeTheCloseButton)
{
    const std::optional<QString> hash = hashPassword("secret");
    ASSERT_TRUE(hash);
    startWithPassword(*hash);
    ASSERT_TRUE(program->state.UiLocked);
    auto typeAndPress = [this](const char* typed, Qt::Key key) {
        showPassWord();
        auto* text1 = dialogControl<QLineEdit>("PassWord", "Text1");
        ASSERT_NE(text1, nullptr);
        // On gaining focus by Tab a line edit selects its text, so the typed keys replace an entry
        // left from an earlier try.
        text1->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(text1, typed);
        QTest::keyClick(text1, key);
    };

    typeAndPress("wrong", Qt::Key_Return);
    EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()});
    ASSERT_NE(window("PassWord"), nullptr);
    EXPECT_TRUE(program->state.UiLocked);

    // Escape leaves it as its close button does: locked, and an empty entry next time.
    typeAndPress("", Qt::Key_Escape);
    EXPECT_EQ(window("PassWord"), nullptr);
    EXPECT_TRUE(program->state.UiLocked);
    // Runs the pending deleteLater() calls now, so the next attempt does not meet a closed window
    // that still waits to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    typeAndPress("secret", Qt::Key_Return);
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_EQ(window("PassWord"), nullptr);
    EXPECT_FALSE(program->state.UiLocked);
    expectGuarded(true);
}

TEST_F(OperatorLockTest, LockedStartUpGreysExactlyTheGuardedControls)
{
    startWithPassword(hashPassword("Secret").value());
    EXPECT_TRUE(program->state.UiLocked);
    expectGuarded(false);
    EXPECT_EQ(tabs()->currentIndex(), 0);
    EXPECT_EQ(passWordButtons(), "100");

    // A guarded window cannot be shown through its disabled menu item.
    program->main()->menuAction("MenuComSet")->trigger();
    // A window that exists but is hidden passes as well; it only must not be visible.
    EXPECT_FALSE(window("ComSet") && window("ComSet")->isVisible());

    login("secret");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()}) << "letter case counts";
    EXPECT_TRUE(program->state.UiLocked);
    login("Secret");
    EXPECT_TRUE(takeMessages().empty());
    EXPECT_FALSE(program->state.UiLocked);
    EXPECT_EQ(window("PassWord"), nullptr);
    expectGuarded(true);
    EXPECT_EQ(tabs()->currentIndex(), 0);
}

TEST_F(OperatorLockTest, LockShowsPageZeroAndUnlockKeepsThePage)
{
    startWithPassword(std::nullopt);
    tabs()->setCurrentIndex(3);
    logout();
    EXPECT_EQ(tabs()->currentIndex(), 0);
    // setCurrentIndex() works on a disabled tab widget too. Ending on page 2 shows that unlocking
    // neither goes back to page 3, where the lock found it, nor to page 0.
    tabs()->setCurrentIndex(2);
    login("");
    EXPECT_EQ(tabs()->currentIndex(), 2);
}

TEST_F(OperatorLockTest, ChangeChecksTheOldPasswordFirst)
{
    const QString hashed = hashPassword("Secret").value();
    startWithPassword(hashed);
    struct Case {
        const char* old;
        const char* fresh;
        const char* again;
        bool wrongOld; // else the mismatch
    };
    // The first two cases have the old password wrong by one letter's case. In the first the new
    // entries differ as well, yet the wrong old password is what gets reported, so it is checked
    // first. The last two have the right old password: "a" against "A" shows that case counts in
    // the repetition, and "" against "a" that an empty new password must be repeated too.
    for (const Case& c : {Case{"secret", "a", "b", true}, Case{"secret", "a", "a", true},
                          Case{"Secret", "a", "A", false}, Case{"Secret", "", "a", false}}) {
        change(c.old, c.fresh, c.again);
        const std::string mismatch =
            (text().TxtMsgPasswordMismatch + "|" + text().TxtMsgErrorTitle).toStdString();
        EXPECT_EQ(takeMessages(), std::vector<std::string>{c.wrongOld ? wrong() : mismatch})
            << c.old << c.again;
        // Comparing with the exact starting text would also catch the same password being hashed
        // and stored again.
        EXPECT_EQ(stored(), hashed) << "nothing stored";
        ASSERT_NE(window("PassChange"), nullptr);
        EXPECT_EQ(window("PassChange")->findChild<QLineEdit*>("Text3")->text(), c.again) << "entries kept";
    }
}

TEST_F(OperatorLockTest, EmptyNewPasswordClearsTheLockForTheNextStart)
{
    startWithPassword(hashPassword("Secret").value());
    change("Secret", "", "");
    EXPECT_EQ(takeMessages(), std::vector<std::string>{(text().TxtMsgPasswordChanged + "|").toStdString()})
        << "the success message has an empty title";
    EXPECT_EQ(window("PassChange"), nullptr);
    // The key stays in the file with an empty value; removing it would give "<missing>" here.
    EXPECT_EQ(stored(), "");
    EXPECT_TRUE(program->state.UiLocked) << "a change leaves the lock as it is";
    expectGuarded(false);
    EXPECT_EQ(passWordButtons(), "100");

    // A second Program on the same directory stands for the next start. It calls start() directly,
    // so it reads the file just as the first one left it.
    program = std::make_unique<Program>(dir.path(), messages, clock);
    start();
    EXPECT_FALSE(program->state.UiLocked);
    expectGuarded(true);
}

TEST_F(OperatorLockTest, PlainTextPasswordIsAcceptedThenStoredHashed)
{
    // The password goes into the file as readable text. Its characters outside ASCII also take the
    // path through UTF-8 in the file and back.
    startWithPassword(QStringLiteral("Alt密码"));
    EXPECT_TRUE(program->state.UiLocked);
    login(QStringLiteral("alt密码"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()});
    login(QStringLiteral("Alt密码"));
    EXPECT_FALSE(program->state.UiLocked);

    // The old password is accepted in its plain form here, and what the change stores is a hash.
    change(QStringLiteral("Alt密码"), "Zq7-new", "Zq7-new");
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(storedPasswordForm(stored()), StoredPasswordForm::Hashed);
    // Looks at the raw file, not just the one key, so the new password must not appear anywhere in
    // it.
    EXPECT_FALSE(readConfig().contains("Zq7-new"));
    // The change left the program unlocked, so without this logout the last check of the flag
    // would prove nothing.
    logout();
    login(QStringLiteral("Alt密码"));
    EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()}) << "the old one is gone";
    login("Zq7-new");
    EXPECT_FALSE(program->state.UiLocked);
}

TEST_F(OperatorLockTest, TwoChangesStoreTwoTextsThatBothVerify)
{
    startWithPassword(std::nullopt);
    change("", "Zq7-twice", "Zq7-twice");
    const QString first = stored();
    // A new password equal to the old one is accepted, and it is hashed afresh.
    change("Zq7-twice", "Zq7-twice", "Zq7-twice");
    const QString second = stored();
    EXPECT_EQ(takeMessages().size(), 2u);
    // Equal passwords give different stored texts, so a check has to go through passwordMatches()
    // and cannot compare the texts.
    EXPECT_NE(first, second);
    EXPECT_TRUE(passwordMatches(first, "Zq7-twice"));
    EXPECT_TRUE(passwordMatches(second, "Zq7-twice"));
    EXPECT_FALSE(readConfig().contains("Zq7-twice"));
    EXPECT_FALSE(program->state.UiLocked) << "a change leaves the lock as it is";
    EXPECT_EQ(passWordButtons(), "111") << "the buttons were set at load";
}

TEST_F(OperatorLockTest, GuardedWindowLeftOpenStaysUsableButCannotBeOpenedAgain)
{
    startWithPassword(std::nullopt);
    // Opened while unlocked, because the same menu item does nothing once the lock is on.
    program->main()->menuAction("MenuComSet")->trigger();
    ASSERT_TRUE(window("ComSet")->isVisible());
    logout();
    ASSERT_TRUE(program->state.UiLocked);
    ASSERT_NE(window("ComSet"), nullptr);
    EXPECT_TRUE(window("ComSet")->isVisible()) << "the lock closes nothing";
    auto* box = dialogControl<QCheckBox>("ComSet", "Check1(2)");
    ASSERT_NE(box, nullptr);
    box->click();
    EXPECT_TRUE(box->isChecked());
    // This click both saves the ticked box, read back as "1" below, and closes the window. The
    // lock does not stop either.
    clickIn("ComSet", "Command2");
    EXPECT_EQ(program->store.ReadIni("ComEnable", "ComEnable2", ""), "1");

    program->main()->menuAction("MenuComSet")->trigger();
    EXPECT_EQ(window("ComSet"), nullptr);
}

TEST_F(OperatorLockTest, EntriesAreMaskedWithStars)
{
    startWithPassword(std::nullopt);
    program->windows.showWindow("PassWord");
    clickIn("PassWord", "Command3");
    ASSERT_NE(window("PassChange"), nullptr);
    EXPECT_TRUE(window("PassChange")->isVisible()) << "change password opens the change window";
    // Both windows are open at this point, so the four password entries can be checked in one
    // loop.
    std::vector<QLineEdit*> entries{window("PassWord")->findChild<QLineEdit*>("Text1")};
    for (const char* name : {"Text1", "Text2", "Text3"})
        entries.push_back(window("PassChange")->findChild<QLineEdit*>(name));
    for (QLineEdit* e : entries) {
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->echoMode(), QLineEdit::Password);
        // The mask character comes from the style and not from the line edit, so the style is
        // asked with an option filled from that very entry.
        QStyleOptionFrame opt;
        opt.initFrom(e);
        EXPECT_EQ(e->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, &opt, e), '*');
    }
}

TEST_F(OperatorLockTest, CancelStoresNothingAndEmptiesTheEntries)
{
    startWithPassword(std::nullopt);
    program->windows.showWindow("PassChange");
    dialogControl<QLineEdit>("PassChange", "Text2")->setText("a");
    clickIn("PassChange", "Command2");
    EXPECT_EQ(window("PassChange"), nullptr);
    // Not even an empty key was written, which would have given "" instead.
    EXPECT_EQ(stored(), "<missing>");
    program->windows.showWindow("PassChange");
    EXPECT_TRUE(window("PassChange")->findChild<QLineEdit*>("Text2")->text().isEmpty());
}

// As the library fails when it gets no memory for the hash.
int hashWithoutMemory(char*, const char*, unsigned long long, unsigned long long, std::size_t)
{
    // Reports failure and leaves the output buffer unwritten.
    return -1;
}

TEST_F(OperatorLockTest, AHashThatCannotBeMadeSaysSoAndKeepsTheWindowAndTheOldPassword)
{
    // Made before the hash function is replaced, because this call needs the real one.
    const QString hashed = hashPassword("Secret").value();
    startWithPassword(hashed);
    const PasswordHashFunction real = setPasswordHashFunction(hashWithoutMemory);
    change("Secret", "Zq7-new", "Zq7-new");
    // Put back right after the change and before the first ASSERT that could leave the test, so
    // the failing function cannot stay in place for later tests.
    setPasswordHashFunction(real);
    EXPECT_EQ(takeMessages(),
              std::vector<std::string>{
                  (text().TxtMsgPasswordNotChanged + "|" + text().TxtMsgErrorTitle).toStdString()});
    EXPECT_EQ(stored(), hashed);
    ASSERT_NE(window("PassChange"), nullptr);
    EXPECT_TRUE(window("PassChange")->isVisible());
    EXPECT_EQ(window("PassChange")->findChild<QLineEdit*>("Text2")->text(), "Zq7-new") << "entries kept";

    // With memory again, the same OK goes through.
    clickIn("PassChange", "Command1");
    // The entries were not typed again, so success also shows that the kept texts are the ones
    // used.
    EXPECT_EQ(takeMessages(), std::vector<std::string>{(text().TxtMsgPasswordChanged + "|").toStdString()});
    EXPECT_TRUE(passwordMatches(stored(), "Zq7-new"));
}

// A stored hash whose costs no check could afford: still locked at the start, and every login is
// answered at once with the wrong-password message.
TEST_F(OperatorLockTest, AHashWithCostsFarAboveTheProgramsOwnLocksAndNeverMatches)
{
    QString stored = hashPassword("Secret").value();
    // Only the cost changes; the rest of the hash stays as it was made. If ",t=2," did not occur
    // in the text, nothing would be replaced and "Secret" would log in, failing the test.
    stored.replace(QStringLiteral(",t=2,"), QStringLiteral(",t=4000000000,"));
    startWithPassword(stored);
    EXPECT_TRUE(program->state.UiLocked);
    expectGuarded(false);
    // "Secret" is the very password the hash was made from, and it is refused all the same. The
    // empty entry shows that such a hash does not count as having no password.
    for (const char* entry : {"Secret", ""}) {
        QElapsedTimer timer;
        timer.start();
        login(entry);
        // The limit of one second tells an immediate refusal from an attempt to compute the hash
        // at the stored cost.
        ASSERT_LT(timer.elapsed(), 1000) << entry;
        EXPECT_EQ(takeMessages(), std::vector<std::string>{wrong()}) << entry;
        EXPECT_TRUE(program->state.UiLocked);
    }
}

} // namespace
} // namespace velmora::testing
