#include "accessibility.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace velmora {

namespace {

QAccessibleInterface* panelFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(PanelFrame::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Pane);
    return nullptr;
}

} // namespace

PanelFrame::PanelFrame(QWidget* parent) : QFrame(parent)
{
    // Qt asks the factories for each class from the object's own up to QObject, so this one is
    // asked before Qt's answer for QFrame is reached.
    static const bool installed = [] {
        QAccessible::installFactory(&panelFactory);
        return true;
    }();
    (void)installed;
}

void nameComboBox(QComboBox* combo, const QString& name)
{
    combo->setAccessibleName(name);
    if (QLineEdit* edit = combo->lineEdit())
        edit->setAccessibleName(name);
    // view() would build the drop-down list of every box at start-up; name it only where it exists.
    if (auto* view = combo->findChild<QAbstractItemView*>())
        view->setAccessibleName(name);
}

void setLabelCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    if (auto* combo = qobject_cast<QComboBox*>(label->buddy()))
        nameComboBox(combo, caption);
}

} // namespace velmora
