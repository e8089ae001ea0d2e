#pragma once

// A masked entry for a password: every character shown as "*", nothing copied out of it.

#include <QByteArray>
#include <QLineEdit>

namespace velmora {

QLineEdit* newPasswordEntry(const char* name, QWidget* parent);

// The entry's UTF-8 bytes, for one check; wipe() them after use.
QByteArray entryBytes(const QLineEdit* entry);

} // namespace velmora
