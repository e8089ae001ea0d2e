#pragma once

// The output dialog: which matrix output is cabled to the processor input shown in the matrix
// settings window, for one unit. It preselects the stored output each time it is shown, and OK
// stores for the unit and the processor input it was last shown for, whatever has changed since.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QString>

#include <optional>
#include <utility>

class QComboBox;
class QLabel;
class QPushButton;

namespace velmora {

class MatrixIO final : public Dialog {
    Q_OBJECT
public:
    explicit MatrixIO(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;
    // Preselects the unit's stored output and shows the dialog.
    void showForUnit(int unit);
    bool listLocked() const { return locked_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void preselect();
    void okClicked();

    AppContext& context_;
    // What the dialog was last shown for; empty before it has been.
    std::optional<std::pair<QString, int>> shownFor_; // processor input, unit
    QLabel* label1_;
    QComboBox* combo1_;
    QPushButton* command1_;
    QPushButton* command2_;
    bool locked_ = false;
};

} // namespace velmora
