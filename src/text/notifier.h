#pragma once

#include <QString>

namespace velmora {

struct UiText;

// Every message box of the program goes through one of these: a modal box with one OK button in
// the program, a recorder in tests.
class Notifier {
public:
    virtual void showMessage(const QString& text, const QString& title) = 0;
    // The run's texts, read again for every message so a box speaks the language in effect as it
    // is shown; nullptr once the run has ended.
    virtual void followTexts(const UiText* texts) { (void)texts; }

protected:
    ~Notifier() = default;
};

} // namespace velmora
