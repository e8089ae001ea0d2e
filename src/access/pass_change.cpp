/*
 * Takes the old password and the new one twice, checks them and writes the new stored form to the
 * profile. The constructor builds three label and entry rows and two buttons but sets no captions;
 * those arrive through applyTexts. OK runs a fixed chain: check the old entry against the profile,
 * compare the two new ones, hash, store, clear, report, close. Each failure shows a message and
 * leaves both the stored password and the window as they were.
 */
#include "pass_change.h"

#include "operator_lock.h"
#include "password.h"
#include "password_entry.h"

#include "ui/control_names.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Both name arrays run parallel to the rows: index 0 is the old password, 1 the new one, 2 its
// repeat.
constexpr const char* kLabelNames[] = {"Label1", "Label2", "Label3"};
constexpr const char* kEntryNames[] = {"Text1", "Text2", "Text3"};

} // namespace

PassChange::PassChange(AppContext& context) : Dialog("PassChange", context.windows), context_(context)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    for (int r = 0; r < 3; ++r) {
        labels_[r] = makeControl<QLabel>(this, QLatin1String(kLabelNames[r]));
        entries_[r] = newPasswordEntry(kEntryNames[r], this);
        labels_[r]->setBuddy(entries_[r]);
        rows->addWidget(labels_[r], r, 0);
        rows->addWidget(entries_[r], r, 1);
    }
    layout->addLayout(rows);
    command1_ = makeControl<QPushButton>(this, "Command1");
    command2_ = makeControl<QPushButton>(this, "Command2");
    layout->addLayout(rightAlignedRow({command1_, command2_}));

    connect(command1_, &QPushButton::clicked, this, &PassChange::okClicked);
    connect(command2_, &QPushButton::clicked, this, &PassChange::cancelClicked);
    setDefaultButton(command1_);
    setCancelButton(command2_);
}

void PassChange::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
}

void PassChange::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtChangePassword);
    labels_[0]->setText(t.TxtInputTheOldPW);
    labels_[1]->setText(t.TxtInputTheNewPW);
    labels_[2]->setText(t.TxtInputTheNewPWAgain);
    command1_->setText(t.TxtOk);
    command2_->setText(t.TxtCancel);
}

void PassChange::okClicked()
{
    const UiText& t = context_.state.text;
    QByteArray old = entryBytes(entries_[0]);
    const bool oldMatches = passwordMatches(storedPassword(context_.store), old);
    // Wiped before the result is looked at, so the copy is gone on the failing path as well.
    wipe(old);
    if (!oldMatches) {
        context_.notifier.showMessage(t.TxtMsgPasswordWrong, t.TxtMsgErrorTitle);
        return;
    }
    QByteArray fresh = entryBytes(entries_[1]);
    QByteArray again = entryBytes(entries_[2]);
    const bool same = fresh == again;
    wipe(again);
    if (!same) {
        wipe(fresh);
        context_.notifier.showMessage(t.TxtMsgPasswordMismatch, t.TxtMsgErrorTitle);
        return;
    }
    // An empty new password is stored as an empty string, not as a hash of nothing, because
    // passwordMatches reads an empty stored value as no password. Two blank new entries therefore
    // remove the password.
    std::optional<QString> stored = fresh.isEmpty() ? std::optional<QString>(QString()) : hashPassword(fresh);
    wipe(fresh);
    if (!stored) {
        // The hash could not be made: the old password stays and the window stays open.
        context_.notifier.showMessage(t.TxtMsgPasswordNotChanged, t.TxtMsgErrorTitle);
        return;
    }
    storePassword(context_.store, *stored);
    clearEntries();
    // The window may be deleted while the message is up; the guarded pointer then turns null and
    // close() is not called on a dead object.
    const QPointer<PassChange> self(this);
    context_.notifier.showMessage(t.TxtMsgPasswordChanged, QString());
    if (self)
        close();
}

void PassChange::cancelClicked()
{
    close();
}

void PassChange::clearEntries()
{
    for (QLineEdit* e : entries_)
        e->clear();
}

void PassChange::closeEvent(QCloseEvent* event)
{
    clearEntries();
    Dialog::closeEvent(event);
}

} // namespace velmora
