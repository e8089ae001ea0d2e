/*
 * Checks and creates stored passwords with libsodium. A stored value is classed as empty, hashed
 * or plain text, and passwordMatches picks its comparison from that, so a password kept as plain
 * text still works. New hashes come from hashPassword; initPasswordHashing must succeed first.
 */
#include "password.h"

#include <QRegularExpression>

#include <sodium.h>

namespace velmora {

bool initPasswordHashing()
{
    // sodium_init gives 0 on the first call, 1 when already initialised and -1 on failure, so
    // repeated calls succeed.
    return sodium_init() >= 0;
}

StoredPasswordForm storedPasswordForm(const QString& stored)
{
    if (stored.isEmpty())
        return StoredPasswordForm::None;
    // What crypto_pwhash_str writes: function, version, costs, salt and digest in base64.
    static const QRegularExpression phc(QStringLiteral("^\\$argon2id?\\$v=19\\$m=[0-9]{1,10},t=[0-9]{1,10},p="
                                                       "[0-9]{1,3}\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    // The whole string must fit the pattern; text that merely begins with $argon2id$ counts as
    // plain text.
    return phc.match(stored).hasMatch() ? StoredPasswordForm::Hashed : StoredPasswordForm::PlainText;
}

bool passwordMatches(const QString& stored, const QByteArray& entryUtf8)
{
    switch (storedPasswordForm(stored)) {
    case StoredPasswordForm::None:
        return entryUtf8.isEmpty();
    case StoredPasswordForm::Hashed: {
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), entryUtf8.constData(),
                                        static_cast<unsigned long long>(entryUtf8.size())) == 0;
    }
    case StoredPasswordForm::PlainText: {
        QByteArray plain = stored.toUtf8();
        // Sizes are compared first because sodium_memcmp reads the same length from both buffers.
        const bool same =
            plain.size() == entryUtf8.size() && sodium_memcmp(plain.constData(), entryUtf8.constData(),
                                                              static_cast<std::size_t>(plain.size())) == 0;
        wipe(plain);
        return same;
    }
    }
    return false;
}

std::optional<QString> hashPassword(const QByteArray& entryUtf8)
{
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, entryUtf8.constData(), static_cast<unsigned long long>(entryUtf8.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt; // out of memory
    return QString::fromLatin1(out);
}

void wipe(QByteArray& bytes)
{
    // data() detaches a shared buffer, so only this array's own copy is zeroed; callers should
    // hold the sole copy.
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

} // namespace velmora
