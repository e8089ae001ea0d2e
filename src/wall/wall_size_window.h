#pragma once

// The wall-size window: units per row and rows, each 1 to 15. OK saves the size and builds both
// unit grids (the main window's and the matrix settings window's) afresh for it.

#include "ui/app_context.h"
#include "ui/dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace velmora {

// A typed or chosen wall side: a whole number 1..15, else nothing.
std::optional<int> wallSide(const QString& text);

// What a new wall size does after it is saved: fresh empty unit labels, both grids rebuilt with
// every cell white, and unit 1 selected and highlighted.
void applyNewWallSize(AppContext& context);

class Num final : public Dialog {
    Q_OBJECT
public:
    explicit Num(AppContext& context);

    void load() override;
    void applyTexts(const UiText& text) override;

private:
    void okClicked();
    void cancelClicked();

    AppContext& context_;
    QLabel* label1_;
    QLabel* label2_;
    QComboBox* combo1_;
    QComboBox* combo2_;
    QPushButton* ok_;
    QPushButton* cancel_;
};

} // namespace velmora
