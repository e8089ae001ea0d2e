#pragma once

// Unit addressing: the address-code switch with the random-number broadcasts, and the window
// that gives the unit showing two random numbers the position of the selected cell.

#include "ui/app_context.h"
#include "ui/dialog.h"
#include "ui/window_roles.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <optional>

namespace velmora {

// The stored switch: "True", "False" or a number (non-zero on); any other text counts as on,
// as a missing key does.
bool addressSwitchOn(const QString& stored);

// The number a random-number list names: the item its text is, nothing when it is none.
std::optional<int> randomNumberChosen(const QComboBox& list);

class RandomSetting final : public Dialog, public AddressCodeSwitch {
    Q_OBJECT
public:
    explicit RandomSetting(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;
    bool addressCodeOn() const override { return option1_->isChecked(); }

private:
    void switchChanged(bool on);
    void exitClicked();

    AppContext& context_;
    QLabel* label1_;
    QRadioButton* option1_;
    QRadioButton* option2_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
};

class AddressSetting final : public Dialog {
    Q_OBJECT
public:
    explicit AddressSetting(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

private:
    void buttonClicked(int button);

    AppContext& context_;
    QLabel* label1_;
    QLabel* label2_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    std::array<QPushButton*, 2> buttons_{};
};

} // namespace velmora
