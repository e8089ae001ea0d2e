#pragma once

#include <QString>

namespace velmora {

// The name of element i of a control array, as in "Command1(3)".
inline QString indexedName(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace velmora
