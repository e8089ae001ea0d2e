#pragma once

#include <QString>
#include <QWidget>

namespace velmora {

// The objectName of element i of a control array: "Command5(3)".
inline QString indexedName(const char* name, int i)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// A control named as the system names it.
template <typename T> T* makeControl(QWidget* parent, const QString& name)
{
    auto* control = new T(parent);
    control->setObjectName(name);
    return control;
}
template <typename T> T* makeControl(QWidget* parent, const char* name)
{
    return makeControl<T>(parent, QLatin1String(name));
}

} // namespace velmora
