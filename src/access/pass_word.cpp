/*
 * Checks the operator's password and switches the operator lock off at login and on at logout. The
 * lock itself sits on the window registered as Main, reached through the LockTarget interface,
 * while UiLocked in the shared state records whether it is on. The buttons follow that flag, and
 * the password change opens as a window of its own.
 */
#include "pass_word.h"

#include "operator_lock.h"
#include "password.h"
#include "password_entry.h"

#include "ui/control_names.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

PassWord::PassWord(AppContext& context) : Dialog("PassWord", context.windows), context_(context)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    label1_ = makeControl<QLabel>(this, "Label1");
    text1_ = newPasswordEntry("Text1", this);
    label1_->setBuddy(text1_);
    layout->addWidget(label1_);
    layout->addWidget(text1_);

    auto* buttons = new QHBoxLayout;
    command1_ = makeControl<QPushButton>(this, "Command1");
    command2_ = makeControl<QPushButton>(this, "Command2");
    command3_ = makeControl<QPushButton>(this, "Command3");
    for (QPushButton* b : {command1_, command2_, command3_})
        buttons->addWidget(b);
    layout->addLayout(buttons);

    connect(command1_, &QPushButton::clicked, this, &PassWord::loginClicked);
    connect(command2_, &QPushButton::clicked, this, &PassWord::logoutClicked);
    connect(command3_, &QPushButton::clicked, this, &PassWord::changeClicked);
    setDefaultButton(command1_);
}

void PassWord::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    // UiLocked alone would leave either login or the other two buttons grey. With no password
    // stored, the block below overrides that and enables all three.
    showLockedButtons(context_.state.UiLocked);
    if (storedPassword(context_.store).isEmpty()) {
        for (QPushButton* b : {command1_, command2_, command3_})
            b->setEnabled(true);
    }
}

void PassWord::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtPasswordCaption);
    label1_->setText(t.TxtPleaseInputThePassword);
    command1_->setText(t.TxtLogin);
    command2_->setText(t.TxtLogout);
    command3_->setText(t.TxtChangePassword);
}

// Login is offered only while locked, logout and change only while unlocked.
void PassWord::showLockedButtons(bool locked)
{
    command1_->setEnabled(locked);
    command2_->setEnabled(!locked);
    command3_->setEnabled(!locked);
}

LockTarget* PassWord::lockTarget() const
{
    // The cast gives null both when no such window is found and when it is not a LockTarget, so
    // callers test the result.
    return dynamic_cast<LockTarget*>(context_.windows.find("Main"));
}

void PassWord::loginClicked()
{
    QByteArray entry = entryBytes(text1_);
    // The stored value is read from the profile at each attempt, so a password changed since this
    // window opened counts at once.
    const bool matches = passwordMatches(storedPassword(context_.store), entry);
    wipe(entry);
    if (!matches) {
        // The entry stays as typed for another try.
        context_.notifier.showMessage(context_.state.text.TxtMsgPasswordWrong,
                                      context_.state.text.TxtMsgErrorTitle);
        return;
    }
    if (LockTarget* target = lockTarget())
        UnlockControls(*target);
    // UnlockControls leaves the flag to its callers. It is set even when no target was found, so
    // the shared state still records the login.
    context_.state.UiLocked = false;
    close();
}

void PassWord::logoutClicked()
{
    if (LockTarget* target = lockTarget())
        LockControls(*target);
    context_.state.UiLocked = true;
    // The window stays open after logout with just the login button enabled, also when no password
    // is stored; an empty entry then logs in again.
    showLockedButtons(true);
}

void PassWord::changeClicked()
{
    context_.windows.showWindow("PassChange");
}

void PassWord::closeEvent(QCloseEvent* event)
{
    text1_->clear();
    Dialog::closeEvent(event);
}

} // namespace velmora
