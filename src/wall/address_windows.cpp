/*
 * Drives unit addressing through two dialogs and two helpers that interpret stored or typed text.
 * RandomSetting broadcasts to all units over the serial link and holds the address-code switch:
 * load reads it from the profile store, and the exit button writes it back. AddressSetting turns
 * two list entries into numbers and sends them as one address command. Both constructors build and
 * connect the controls, while load places the window and fills in texts and state, so it has to
 * run before the controls mean anything.
 */
#include "address_windows.h"

#include "config/value_parsing.h"
#include "serial/serial_link.h"
#include "ui/accessibility.h"
#include "ui/control_names.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

namespace velmora {

namespace {
const QString kSection = QStringLiteral("RandomSetting");
const QString kSwitchKey = QStringLiteral("Option1");
constexpr int kRandomNumbers = 100;
} // namespace

// Where parseSwitch gives no answer, the text is tried as a number: "0.5" is on, "0.0" is off, and
// "abc" fails the conversion and counts as on.
bool addressSwitchOn(const QString& stored)
{
    if (const auto on = parseSwitch(stored))
        return *on;
    // A number with a fraction is still a number: only zero is off.
    bool isNumber = false;
    const double n = stored.trimmed().toDouble(&isNumber);
    return !isNumber || n != 0;
}

std::optional<int> randomNumberChosen(const QComboBox& list)
{
    // The index doubles as the number because AddressSetting::load inserts 00 to 99 in order. "07"
    // yields 7, but a typed "7" equals no item and yields nothing.
    const int i = list.findText(list.currentText().trimmed(), Qt::MatchExactly);
    if (i < 0)
        return std::nullopt;
    return i;
}

RandomSetting::RandomSetting(AppContext& context)
    : Dialog("RandomSetting", context.windows), context_(context)
{
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    label1_ = makeControl<QLabel>(this, "Label1");
    option1_ = makeControl<QRadioButton>(this, "Option1");
    option2_ = makeControl<QRadioButton>(this, "Option2");
    top->addWidget(label1_);
    top->addWidget(option1_);
    top->addWidget(option2_);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    command1_ = makeControl<QPushButton>(this, "Command1");
    command2_ = makeControl<QPushButton>(this, "Command2");
    command3_ = makeControl<QPushButton>(this, "Command3");
    for (QPushButton* b : {command1_, command2_, command3_})
        buttons->addWidget(b);
    layout->addLayout(top);
    layout->addLayout(buttons);

    // The two radio buttons exclude each other, so choosing option2_ also toggles option1_; this
    // one connection covers both directions.
    connect(option1_, &QRadioButton::toggled, this, &RandomSetting::switchChanged);
    connect(command1_, &QPushButton::clicked, this,
            [this] { context_.link.SendAddressCommandAll(0x00, 0x00); });
    connect(command2_, &QPushButton::clicked, this,
            [this] { context_.link.SendAddressCommandAll(0x00, 0x01); });
    connect(command3_, &QPushButton::clicked, this, &RandomSetting::exitClicked);
    setCancelButton(command3_);
}

void RandomSetting::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    // A missing key reads as "1", which turns the switch on.
    const bool on = addressSwitchOn(context_.store.ReadIni(kSection, kSwitchKey, QStringLiteral("1")));
    (on ? option1_ : option2_)->setChecked(true);
    // setChecked emits toggled only on a change. On a first load with the switch off, option1_ was
    // never checked and stays silent, so without this call the two broadcast buttons would remain
    // enabled.
    switchChanged(on);
}

void RandomSetting::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtRandomCaption);
    label1_->setText(t.TxtAddressPower);
    option1_->setText(t.TxtAddressOn);
    option2_->setText(t.TxtAddressOff);
    command1_->setText(t.TxtRandomGenerate);
    command2_->setText(t.TxtRandomShow);
    command3_->setText(t.TxtRandomExit);
}

void RandomSetting::switchChanged(bool on)
{
    command1_->setEnabled(on);
    command2_->setEnabled(on);
}

void RandomSetting::exitClicked()
{
    // Stored as the words that addressSwitchOn reads back at the next load.
    context_.store.WriteIni(kSection, kSwitchKey,
                            option1_->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    hide(); // kept, with the switch as it is
}

AddressSetting::AddressSetting(AppContext& context)
    : Dialog("AddressSetting", context.windows), context_(context)
{
    auto* layout = new QGridLayout(this);
    label1_ = makeControl<QLabel>(this, "Label1");
    label2_ = makeControl<QLabel>(this, "Label2");
    combo1_ = makeTypedList(this, "Combo1");
    combo2_ = makeTypedList(this, "Combo2");
    label1_->setBuddy(combo1_);
    label2_->setBuddy(combo2_);
    layout->addWidget(label1_, 0, 0);
    layout->addWidget(combo1_, 0, 1);
    layout->addWidget(label2_, 1, 0);
    layout->addWidget(combo2_, 1, 1);
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        buttons_[i] = makeControl<QPushButton>(this, indexedName("Command1", i));
        row->addWidget(buttons_[i]);
        connect(buttons_[i], &QPushButton::clicked, this, [this, i] { buttonClicked(i); });
    }
    layout->addLayout(row, 2, 0, 1, 2);
    setDefaultButton(buttons_[0]);
    setCancelButton(buttons_[1]);
}

void AddressSetting::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
    // One list for both, inserted at once rather than entry by entry.
    QStringList numbers;
    // Padded to two digits, so 7 becomes "07", and inserted in counting order; randomNumberChosen
    // relies on both.
    for (int n = 0; n < kRandomNumbers; ++n)
        numbers << QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    for (QComboBox* combo : {combo1_, combo2_}) {
        // Clearing first keeps the list at a hundred entries when load runs again.
        combo->clear();
        combo->addItems(numbers);
        combo->setCurrentIndex(0);
    }
}

void AddressSetting::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtAddressSetting);
    setLabelCaption(label1_, t.TxtRandomNum1);
    setLabelCaption(label2_, t.TxtRandomNum2);
    buttons_[0]->setText(t.TxtAddressOk);
    buttons_[1]->setText(t.TxtAddressExit);
}

// Button 0 sends the pair and then hides the window, button 1 just hides it, and any other index
// does nothing. A rejected entry leaves the window open for correction.
void AddressSetting::buttonClicked(int button)
{
    if (button == 0) {
        const auto x = randomNumberChosen(*combo1_);
        const auto y = randomNumberChosen(*combo2_);
        if (!x || !y)
            return; // a typed text that is no number of the list: nothing goes out
        const QPointer<AddressSetting> self(this); // the port message may outlive the window
        // With the entries from load the indexes run from 0 to 99, so the cast to a byte loses
        // nothing.
        context_.link.SendAddressCommand(static_cast<std::uint8_t>(*x), static_cast<std::uint8_t>(*y));
        if (!self)
            return;
    } else if (button != 1) {
        return;
    }
    hide();
}

} // namespace velmora
