#pragma once

#include "text/notifier.h"

namespace velmora {

// A modal box with one OK button and no icon; the button is captioned in the language in effect
// (English while no run's texts stand).
class MessageBoxNotifier final : public Notifier {
public:
    void showMessage(const QString& text, const QString& title) override;
    void followTexts(const UiText* texts) override { texts_ = texts; }

private:
    const UiText* texts_ = nullptr;
};

} // namespace velmora
