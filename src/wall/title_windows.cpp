/*
 * Holds two small dialogs: one edits the title kept in the settings, the other shows the program's
 * name and version until it is clicked. Both build their controls without captions in the
 * constructor and get them through applyTexts, so load has to run before they are shown with text.
 * Confirming the title changes the settings in memory, saves them, and then passes the new title
 * to the main window's heading.
 */
#include "title_windows.h"

#include "ui/control_names.h"
#include "ui/window_roles.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace velmora {

Rename::Rename(AppContext& context) : Dialog("Rename", context.windows), context_(context)
{
    auto* layout = new QVBoxLayout(this);
    label1_ = makeControl<QLabel>(this, "Label1");
    text1_ = makeControl<QLineEdit>(this, "Text1");
    label1_->setBuddy(text1_);
    QFont big = text1_->font();
    big.setPointSize(18);
    big.setBold(true);
    text1_->setFont(big);
    text1_->setMinimumWidth(420);
    layout->addWidget(label1_);
    layout->addWidget(text1_);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        buttons_[i] = makeControl<QPushButton>(this, indexedName("Command1", i));
        row->addWidget(buttons_[i]);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
    }
    layout->addLayout(row);
    // Return confirms and Escape cancels through these two roles; buttonClicked relies on the same
    // order, 0 for OK and 1 for Cancel.
    setDefaultButton(buttons_[0]);
    setCancelButton(buttons_[1]);
}

void Rename::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    // The field starts from the stored title, so text typed and then cancelled never reaches the
    // settings.
    text1_->setText(context_.state.settings.Title);
}

void Rename::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtChangeTheTitle);
    label1_->setText(t.TxtPleaseInputTheTitle);
    buttons_[0]->setText(t.TxtOk);
    buttons_[1]->setText(t.TxtCancel);
}

void Rename::buttonClicked(int button)
{
    if (button == 0) {
        // The text is taken as typed, an empty one included. The settings are updated before the
        // save and the heading, since both read the title from there.
        context_.state.settings.Title = text1_->text();
        SaveConfig(context_.store, context_.state.settings);
        // The cast also covers a missing main window: a dynamic_cast of null gives null, and the
        // title is then saved without a heading being updated.
        if (auto* heading = dynamic_cast<TitleHeading*>(context_.windows.find("Main")))
            heading->showTitle(context_.state.settings.Title);
    } else if (button != 1) {
        return;
    }
    hide();
    close();
}

About::About(AppContext& context) : Dialog("About", context.windows), context_(context)
{
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    frame1_ = makeControl<PanelFrame>(this, "Frame1");
    frame1_->setFrameShape(QFrame::StyledPanel);
    auto* inner = new QVBoxLayout(frame1_);
    label1_ = makeControl<QLabel>(frame1_, "Label1");
    QFont bold = label1_->font();
    bold.setBold(true);
    // Four points above the default: a 9 point font becomes 13.
    bold.setPointSize(bold.pointSize() + 4);
    label1_->setFont(bold);
    label3_ = new QLabel(kProgramVersion, frame1_);
    label3_->setObjectName(QStringLiteral("Label3"));
    for (QLabel* label : {label1_, label3_}) {
        label->setAlignment(Qt::AlignCenter);
        inner->addWidget(label);
    }
    layout->addWidget(frame1_);
    // The frame and labels cover much of the window and receive the mouse first, so their releases
    // are caught by the filter. The casts give the braced list a single element type, without
    // which it would not compile.
    for (QWidget* w :
         {static_cast<QWidget*>(frame1_), static_cast<QWidget*>(label1_), static_cast<QWidget*>(label3_)})
        w->installEventFilter(this);
    setDesignedSize(QSize(320, 140));
    // No control of its own takes the focus: the window does, so Escape closes it.
    setFocusPolicy(Qt::StrongFocus);
}

void About::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
}

void About::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtAboutCaption);
    label1_->setText(t.TxtAboutTitle);
}

void About::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    close();
}

bool About::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        close();
        // Taking the event here keeps it from travelling on to the parent widgets, where the same
        // click would close the window again.
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

} // namespace velmora
