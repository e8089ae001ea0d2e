/*
 * Shows a message in a modal box over the active window and returns once the user dismisses it.
 */
#include "message_box_notifier.h"

#include <QApplication>
#include <QMessageBox>

namespace velmora {

void MessageBoxNotifier::showMessage(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    box.exec();
}

} // namespace velmora
