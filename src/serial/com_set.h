#pragma once

// The port-enable window: which matrix channels are used ([ComEnable]), and the way to each
// channel's settings. Clearing a box closes its channel at once; ticking one opens nothing.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace velmora {

class ComSet final : public Dialog {
    Q_OBJECT
public:
    explicit ComSet(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

    void UpdatePortButtons();

private:
    void Check1Click(int i, bool ticked);
    void Command1Click(int i);
    void saveClicked();
    void cancelClicked();

    AppContext& context_;
    QLabel* label1_;
    std::array<QCheckBox*, kChannelCount> check1_{}; // 1..5; 0 unused
    std::array<QPushButton*, kChannelCount> command1_{};
    QPushButton* command2_;
    QPushButton* command3_;
};

} // namespace velmora
