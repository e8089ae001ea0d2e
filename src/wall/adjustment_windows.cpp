/*
 * Implements two windows that differ just in name, caption and first command code; the shared base
 * class does the rest. The constructor lays out six rows in two frames, and a press on an arrow
 * goes through arrowClicked, which derives the command from the row and sends it to the wall. The
 * row index ties together labels, buttons, colour captions and command codes, so their order has
 * to stay the same everywhere.
 */
#include "adjustment_windows.h"

#include "serial/serial_link.h"
#include "ui/accessibility.h"
#include "ui/control_names.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace velmora {

namespace {

// Rows 0..2 drive (Frame1), 3..5 cut-off (Frame2); red, green, blue from the top in each.
constexpr std::array<QString UiText::*, kAdjustmentRowCount> kRowColours{
    &UiText::TxtRed, &UiText::TxtGreen, &UiText::TxtBlue,
    &UiText::TxtRed, &UiText::TxtGreen, &UiText::TxtBlue,
};

} // namespace

// Codes are consecutive from firstCode: with 0x54, row 4 gives 0x58. Rows outside 0 to 5 give
// nothing, so no neighbouring command can be sent by mistake.
std::optional<std::uint8_t> adjustmentCommand(std::uint8_t firstCode, int row)
{
    if (row < 0 || row >= kAdjustmentRowCount)
        return std::nullopt;
    return static_cast<std::uint8_t>(firstCode + row);
}

// The caption is a pointer to a UiText member, not a text, so applyTexts can look it up afresh in
// whichever language it is handed.
AdjustmentWindow::AdjustmentWindow(const char* name, std::uint8_t firstCode, QString UiText::*caption,
                                   AppContext& context)
    : Dialog(name, context.windows), context_(context), firstCode_(firstCode), caption_(caption)
{
    auto* layout = new QHBoxLayout(this);
    frame1_ = makeControl<QGroupBox>(this, "Frame1");
    frame2_ = makeControl<QGroupBox>(this, "Frame2");
    layout->addWidget(frame1_);
    layout->addWidget(frame2_);
    auto* driveRows = new QVBoxLayout(frame1_);
    auto* cutOffRows = new QVBoxLayout(frame2_);

    for (int i = 0; i < kAdjustmentRowCount; ++i) {
        QGroupBox* frame = i < 3 ? frame1_ : frame2_;
        auto* row = makeControl<PanelFrame>(frame, indexedName("Frame3", i));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        labels_[i] = makeControl<QLabel>(row, indexedName("Label1", i));
        labels_[i]->setMinimumWidth(48);
        steps_[i] = makeStepButtons(row, i);
        rowLayout->addWidget(labels_[i]);
        rowLayout->addWidget(steps_[i].down);
        rowLayout->addWidget(steps_[i].up);
        (i < 3 ? driveRows : cutOffRows)->addWidget(row);
        // The second argument is the value sent: 0 steps down, 1 steps up.
        connect(steps_[i].down, &QPushButton::clicked, this, [this, i] { arrowClicked(i, 0); });
        connect(steps_[i].up, &QPushButton::clicked, this, [this, i] { arrowClicked(i, 1); });
    }
}

void AdjustmentWindow::load()
{
    centreOnScreen();
    applyTextsToAll(context_);
}

void AdjustmentWindow::applyTexts(const UiText& t)
{
    setWindowTitle(t.*caption_);
    frame1_->setTitle(t.TxtDrive);
    frame2_->setTitle(t.TxtCutOff);
    for (int i = 0; i < kAdjustmentRowCount; ++i)
        setStepRowCaption(labels_[i], steps_[i], t.*kRowColours[i]);
}

void AdjustmentWindow::arrowClicked(int row, std::uint8_t value)
{
    if (const auto code = adjustmentCommand(firstCode_, row))
        context_.link.SendWallCommand(*code, value);
}

// The six rows send 0x54 to 0x59 here, and 0x86 to 0x8B in the window below.
ADC::ADC(AppContext& context) : AdjustmentWindow("ADC", 0x54, &UiText::TxtAdcCaption, context) {}

White::White(AppContext& context) : AdjustmentWindow("White", 0x86, &UiText::TxtWhiteCaption, context) {}

} // namespace velmora
