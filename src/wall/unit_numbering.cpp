/*
 * Builds a cell's caption from its number and labels.
 */
#include "unit_numbering.h"

namespace velmora {

QString cellCaption(int unit, const QString& sourceLabel, const QString& matrixLabel, bool full)
{
    const QString number = QLatin1Char(' ') + QString::number(unit);
    // An empty source label does not match, so its matrix label is still printed.
    if (!full && sourceLabel == QLatin1String(" "))
        return number;
    return number + sourceLabel + matrixLabel;
}

} // namespace velmora
