#pragma once

#include <QComboBox>
#include <QHBoxLayout>
#include <QString>
#include <QWidget>

#include <initializer_list>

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

// A drop-down list that also takes typed text; what is typed is never added to the list.
inline QComboBox* makeTypedList(QWidget* parent, const QString& name)
{
    auto* list = makeControl<QComboBox>(parent, name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    return list;
}
inline QComboBox* makeTypedList(QWidget* parent, const char* name)
{
    return makeTypedList(parent, QLatin1String(name));
}

// The buttons side by side at the right end of their row.
inline QHBoxLayout* rightAlignedRow(std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QWidget* w : widgets)
        row->addWidget(w);
    return row;
}

} // namespace velmora
