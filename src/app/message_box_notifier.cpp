#include "message_box_notifier.h"

#include "text/ui_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace velmora {

void MessageBoxNotifier::showMessage(const QString& text, const QString& title)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    // Qt's own caption would follow the system's translations, not the interface's language.
    box.button(QMessageBox::Ok)->setText(texts_ ? texts_->TxtOk : englishText().TxtOk);
    box.exec();
}

} // namespace velmora
