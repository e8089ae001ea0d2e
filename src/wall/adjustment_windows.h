#pragma once

// The ADC and white-balance windows: six rows (drive and cut-off of red, green and blue), each
// nudged down or up with one unit frame to the selection per press.

#include "ui/app_context.h"
#include "ui/dialog.h"
#include "ui/step_buttons.h"

#include <QGroupBox>
#include <QLabel>

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

inline constexpr int kAdjustmentRowCount = 6;

// The row i command of an adjustment window whose first row sends firstCode; nothing outside
// the table.
std::optional<std::uint8_t> adjustmentCommand(std::uint8_t firstCode, int row);

class AdjustmentWindow : public Dialog {
    Q_OBJECT
public:
    void load() override;
    void applyTexts(const UiText& text) override;

protected:
    AdjustmentWindow(const char* name, std::uint8_t firstCode, QString UiText::*caption, AppContext& context);

private:
    void arrowClicked(int row, std::uint8_t value);

    AppContext& context_;
    std::uint8_t firstCode_;
    QString UiText::*caption_;
    QGroupBox* frame1_;
    QGroupBox* frame2_;
    std::array<QLabel*, kAdjustmentRowCount> labels_{};
    std::array<StepButtons, kAdjustmentRowCount> steps_{};
};

class ADC final : public AdjustmentWindow {
    Q_OBJECT
public:
    explicit ADC(AppContext& context);
};

class White final : public AdjustmentWindow {
    Q_OBJECT
public:
    explicit White(AppContext& context);
};

} // namespace velmora
