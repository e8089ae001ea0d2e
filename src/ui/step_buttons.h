#pragma once

// The step buttons of an adjustment row: one step down and one step up beside the row's caption.
// They show only arrows, so screen readers know them by the row's caption and their direction.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace velmora {

struct StepButtons {
    QPushButton* down = nullptr;
    QPushButton* up = nullptr;
};

// Command1(i), one step down, and Command2(i), one step up, with their arrows.
StepButtons makeStepButtons(QWidget* parent, int i);

// The row's caption on its label, and on its buttons for screen readers: "亮度 -" and "亮度 +".
void setStepRowCaption(QLabel* label, const StepButtons& buttons, const QString& caption);

} // namespace velmora
