#pragma once

// The password window: login, logout and the way to the password change.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace velmora {

class LockTarget;

class PassWord final : public Dialog {
    Q_OBJECT
public:
    explicit PassWord(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

protected:
    // However it closes, the window takes no entry with it.
    void closeEvent(QCloseEvent* event) override;

private:
    void loginClicked();
    void logoutClicked();
    void changeClicked();
    void showLockedButtons(bool locked);
    LockTarget* lockTarget() const;

    AppContext& context_;
    QLabel* label1_;
    QLineEdit* text1_;
    QPushButton* command1_;
    QPushButton* command2_;
    QPushButton* command3_;
};

} // namespace velmora
