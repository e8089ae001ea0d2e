#pragma once

// The virtual remote control: 24 keys, each sending command 0x20 with its key code to the
// selection.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QGroupBox>
#include <QPushButton>

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

struct RemoteKey {
    QString UiText::*caption; // nullptr: the fixed caption below, the same in both languages
    const char* fixedCaption;
    std::uint8_t code;
};

inline constexpr int kRemoteKeyCount = 24;
extern const std::array<RemoteKey, kRemoteKeyCount> kRemoteKeys;

// The code key i sends; nothing outside the table.
std::optional<std::uint8_t> remoteKeyCode(int key);

class Key final : public Dialog {
    Q_OBJECT
public:
    explicit Key(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

private:
    void keyClicked(int key);

    AppContext& context_;
    QGroupBox* frame_;
    std::array<QPushButton*, kRemoteKeyCount> keys_{};
};

} // namespace velmora
