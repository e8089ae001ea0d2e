#pragma once

#include <QString>

namespace velmora {

// The objectName of element i of a control array: "Command5(3)".
inline QString indexedName(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

} // namespace velmora
