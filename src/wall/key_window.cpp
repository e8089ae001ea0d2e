/*
 * Dialog with a grid of remote-control buttons built from the kRemoteKeys table. The index of a
 * key ties the parts together: it gives the button its name, its grid cell, its caption and,
 * through remoteKeyCode, the code that keyClicked sends with kKeyCommand. The constructor sets the
 * fixed captions, and applyTexts fills in the translated ones.
 */
#include "key_window.h"

#include "serial/serial_link.h"
#include "ui/control_names.h"

#include "ui/control_names.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {
constexpr int kKeyColumns = 3;
constexpr std::uint8_t kKeyCommand = 0x20;
} // namespace

// In index order, three to a row; the digit codes do not follow the digits.
const std::array<RemoteKey, kRemoteKeyCount> kRemoteKeys{{
    {&UiText::TxtMute, nullptr, 0x7B},
    {&UiText::TxtKeySource, nullptr, 0x1E},
    {&UiText::TxtPower, nullptr, 0x48},
    {&UiText::TxtPicMode, nullptr, 0x9B},
    {nullptr, "↑", 0x9E},
    {&UiText::TxtSoundMode, nullptr, 0x03},
    {nullptr, "←", 0x9D},
    {&UiText::TxtMenuButton, nullptr, 0x4A},
    {nullptr, "→", 0x9C},
    {&UiText::TxtINFO, nullptr, 0x13},
    {nullptr, "↓", 0x9F},
    {nullptr, "0", 0x4C},
    {nullptr, "1", 0x00},
    {nullptr, "2", 0x10},
    {nullptr, "3", 0x11},
    {nullptr, "4", 0x14},
    {nullptr, "5", 0x15},
    {nullptr, "6", 0x17},
    {nullptr, "7", 0x19},
    {nullptr, "8", 0x1B},
    {nullptr, "9", 0x1C},
    {&UiText::TxtHVLimitOff, nullptr, 0x45},
    {&UiText::TxtHVLimitOn, nullptr, 0x50},
    {&UiText::TxtTIME, nullptr, 0x12},
}};

// The optional is needed because 0 is a real code: key 12, the digit 1, returns 0x00, whereas -1
// or 24 returns nothing.
std::optional<std::uint8_t> remoteKeyCode(int key)
{
    if (key < 0 || key >= kRemoteKeyCount)
        return std::nullopt;
    return kRemoteKeys[key].code;
}

Key::Key(AppContext& context) : Dialog("Key", context.windows), context_(context)
{
    auto* layout = new QVBoxLayout(this);
    frame_ = makeControl<QGroupBox>(this, "Frame1");
    layout->addWidget(frame_);
    auto* grid = new QGridLayout(frame_);
    for (int i = 0; i < kRemoteKeyCount; ++i) {
        keys_[i] = makeControl<QPushButton>(frame_, indexedName("Command1", i));
        keys_[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        keys_[i]->setMinimumWidth(84);
        if (!kRemoteKeys[i].caption)
            keys_[i]->setText(QString::fromUtf8(kRemoteKeys[i].fixedCaption));
        // Index 13 lands in row 4, column 1, so reordering kRemoteKeys also moves the buttons.
        grid->addWidget(keys_[i], i / kKeyColumns, i % kKeyColumns);
        connect(keys_[i], &QPushButton::clicked, this, [this, i] { keyClicked(i); });
    }
    for (int c = 0; c < kKeyColumns; ++c)
        grid->setColumnStretch(c, 1);
}

void Key::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
}

void Key::applyTexts(const UiText& t)
{
    setWindowTitle(t.TxtKeyCaption);
    for (int i = 0; i < kRemoteKeyCount; ++i)
        if (kRemoteKeys[i].caption)
            keys_[i]->setText(t.*kRemoteKeys[i].caption);
    // One size for every key: a caption in Chinese stands taller than a digit.
    int tallest = 0;
    // Has to follow the captions, since sizeHint depends on them. It leaves the minimum height
    // out, so a later change to smaller captions can lower the keys again.
    for (QPushButton* key : keys_)
        tallest = std::max(tallest, key->sizeHint().height());
    for (QPushButton* key : keys_)
        key->setMinimumHeight(tallest);
}

void Key::keyClicked(int key)
{
    // Tests whether a code is present, not its value, so 0x00 is sent too.
    if (const auto code = remoteKeyCode(key))
        context_.link.SendWallCommand(kKeyCommand, *code);
}

} // namespace velmora
