#pragma once

// The settings window of one channel (CurrentPortIndex): port number, speed, parity, data bits
// and stop bits; OK applies them, opens the channel and saves the settings.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <array>
#include <optional>

namespace velmora {

// The port number of a port text: its last two characters ("COM 1 " 1, "COM 12" 12, "COM 3"
// 3). Nothing when they hold no number from 1 to 255.
std::optional<int> portNumberOfText(const QString& text);

class Setting final : public Dialog {
    Q_OBJECT
public:
    explicit Setting(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

    // The lists show the stored values of channel CurrentPortIndex.
    void showChannelValues();

private:
    void okClicked();
    void cancelClicked();

    AppContext& context_;
    std::array<QLabel*, 5> labels_{};
    QComboBox* cboPort_;
    QComboBox* cboSpeed_;
    QComboBox* cboParity_;
    QComboBox* cboDataBits_;
    QComboBox* cboStopBits_;
    QPushButton* command1_;
    QPushButton* command2_;
};

} // namespace velmora
