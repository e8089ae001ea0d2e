/*
 * Shows a settings button for each channel and a tick box for each one but channel 0, whose button
 * stays enabled. Every change of a box, by the user or from load, passes through Check1Click,
 * which keeps the shared matrix port from being ticked together with a separate one and closes the
 * channel of a cleared box. The buttons follow the boxes and open the settings window for the
 * channel set in the shared state. Save alone writes the boxes to the store.
 */
#include "com_set.h"

#include "config/value_parsing.h"
#include "serial_link.h"
#include "setting.h"

#include "ui/control_names.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {

using TextField = QString UiText::*;

// The caption of box i, channel 1..5.
constexpr std::array<TextField, kChannelCount> kBoxCaptions{
    nullptr,
    &UiText::TxtMatrixUseComOnly,
    &UiText::TxtAVMatrixUseComOnly,
    &UiText::TxtVGAMatrixUseComOnly,
    &UiText::TxtDVIMatrixUseComOnly,
    &UiText::TxtHDMIMatrixUseComOnly,
};

const QString kComEnable = QStringLiteral("ComEnable");

// The section name is also the key's prefix: box 3 is stored as ComEnable3 in [ComEnable].
QString enableKey(int i)
{
    return kComEnable + QString::number(i);
}

} // namespace

ComSet::ComSet(AppContext& context) : Dialog("ComSet", context.windows), context_(context)
{
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* rows = new QGridLayout;
    label1_ = makeControl<QLabel>(this, "Label1");
    rows->addWidget(label1_, 0, 0);
    for (int i = 0; i < kChannelCount; ++i) {
        if (i > 0) {
            check1_[i] = makeControl<QCheckBox>(this, indexedName("Check1", i));
            rows->addWidget(check1_[i], i, 0);
            // toggled, not clicked: the rule runs for changes made from code as well
            connect(check1_[i], &QCheckBox::toggled, this,
                    [this, i](bool ticked) { Check1Click(i, ticked); });
        }
        command1_[i] = makeControl<QPushButton>(this, indexedName("Command1", i));
        rows->addWidget(command1_[i], i, 1);
        connect(command1_[i], &QPushButton::clicked, this, [this, i] { Command1Click(i); });
    }
    layout->addLayout(rows);
    auto* buttons = new QHBoxLayout;
    command2_ = makeControl<QPushButton>(this, "Command2");
    command3_ = makeControl<QPushButton>(this, "Command3");
    buttons->addStretch();
    buttons->addWidget(command2_);
    buttons->addWidget(command3_);
    layout->addLayout(buttons);
    connect(command2_, &QPushButton::clicked, this, &ComSet::saveClicked);
    connect(command3_, &QPushButton::clicked, this, &ComSet::cancelClicked);
    setDefaultButton(command2_);
    setCancelButton(command3_);
}

void ComSet::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    for (int i = 1; i < kChannelCount; ++i) {
        // A value that is not a number loads as a clear box.
        const auto value =
            parseWholeNumber(context_.store.ReadIni(kComEnable, enableKey(i), QStringLiteral("0")));
        // Goes through the same rule as a click. Boxes load in ascending order, so if the shared
        // port and a higher channel are both stored as 1, the higher one stays ticked.
        check1_[i]->setChecked(value && *value == 1);
    }
    // A box that loads clear has not changed and emits no signal, so the buttons are set once
    // here.
    UpdatePortButtons();
}

void ComSet::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtComSet);
    label1_->setText(t.TxtWallComSet);
    for (int i = 0; i < kChannelCount; ++i) {
        // Channel 0 has no box, and its caption entry is a null member pointer that must not be
        // applied.
        if (i > 0)
            check1_[i]->setText(t.*kBoxCaptions[i]);
        command1_[i]->setText(t.TxtComSet);
    }
    command2_->setText(t.TxtSave);
    command3_->setText(t.TxtCancel);
}

void ComSet::UpdatePortButtons()
{
    command1_[0]->setEnabled(true);
    for (int i = 1; i < kChannelCount; ++i)
        command1_[i]->setEnabled(check1_[i]->isChecked());
}

// Clearing another box from here calls this method again for that box, and the inner call closes
// its channel: ticking channel 4 while the shared port is ticked closes the shared port. The inner
// call only ever unticks, so it goes no deeper.
void ComSet::Check1Click(int i, bool ticked)
{
    if (ticked && i == kSharedMatrixPort) {
        for (int j = 2; j < kChannelCount; ++j)
            check1_[j]->setChecked(false);
    } else if (ticked) {
        check1_[kSharedMatrixPort]->setChecked(false);
    } else {
        context_.link.channel(i).close();
    }
    UpdatePortButtons();
}

void ComSet::Command1Click(int i)
{
    // Set before the calls below, as neither of them is given the channel.
    context_.state.CurrentPortIndex = i;
    // An existing settings window shows this channel's values, so its OK never applies one
    // channel's values to another.
    if (auto* setting = dynamic_cast<Setting*>(context_.windows.find("Setting")))
        setting->showChannelValues();
    context_.windows.showWindow("Setting");
}

void ComSet::saveClicked()
{
    for (int i = 1; i < kChannelCount; ++i)
        context_.store.WriteIni(kComEnable, enableKey(i),
                                check1_[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    close();
}

void ComSet::cancelClicked()
{
    close();
}

} // namespace velmora
