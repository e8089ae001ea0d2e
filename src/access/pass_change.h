#pragma once

// The password change: the old password, then the new one twice.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

namespace velmora {

class PassChange final : public Dialog {
    Q_OBJECT
public:
    explicit PassChange(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

protected:
    // However it closes, the window takes no entry with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void okClicked();
    void cancelClicked();
    void clearEntries();

    AppContext& context_;
    std::array<QLabel*, 3> labels_{};
    std::array<QLineEdit*, 3> entries_{}; // old, new, new again
    QPushButton* command1_;
    QPushButton* command2_;
};

} // namespace velmora
