/*
 * Makes masked password line edits and hands back what was typed as UTF-8 bytes.
 */
#include "password_entry.h"

namespace velmora {

QLineEdit* newPasswordEntry(const char* name, QWidget* parent)
{
    auto* entry = new QLineEdit(parent);
    entry->setObjectName(QLatin1String(name));
    entry->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, replacing the style's own mask.
    entry->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    entry->setContextMenuPolicy(Qt::NoContextMenu);
    return entry;
}

QByteArray entryBytes(const QLineEdit* entry)
{
    return entry->text().toUtf8();
}

} // namespace velmora
