/*
 * Builds a row's two arrow buttons and captions them; the row index goes into both object names.
 */
#include "step_buttons.h"

#include "arrow_icons.h"
#include "control_names.h"

namespace velmora {

StepButtons makeStepButtons(QWidget* parent, int i)
{
    const ArrowIcons& arrows = arrowIcons();
    StepButtons b{new QPushButton(arrows.left, QString(), parent),
                  new QPushButton(arrows.right, QString(), parent)};
    b.down->setObjectName(indexedName("Command1", i));
    b.up->setObjectName(indexedName("Command2", i));
    return b;
}

void setStepRowCaption(QLabel* label, const StepButtons& buttons, const QString& caption)
{
    label->setText(caption);
    // The buttons carry icons and empty text, so the caption plus a sign is what tells them apart
    // by name.
    buttons.down->setAccessibleName(caption + QStringLiteral(" -"));
    buttons.up->setAccessibleName(caption + QStringLiteral(" +"));
}

} // namespace velmora
