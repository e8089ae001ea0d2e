#pragma once

#include "text/notifier.h"

namespace velmora {

// A modal box with one OK button and no icon.
class MessageBoxNotifier final : public Notifier {
public:
    void showMessage(const QString& text, const QString& title) override;
};

} // namespace velmora
