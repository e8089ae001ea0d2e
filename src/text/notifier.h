#pragma once

#include <QString>

namespace velmora {

// Every message box of the program goes through one of these: a modal box with one OK button in
// the program, a recorder in tests.
class Notifier {
public:
    virtual void showMessage(const QString& text, const QString& title) = 0;

protected:
    ~Notifier() = default;
};

} // namespace velmora
