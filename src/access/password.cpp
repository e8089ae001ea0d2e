/*
 * Decides which of three forms a stored password has, checks an entry against it and makes the
 * stored form of new ones with libsodium. A check first sorts the stored text by form; a hash must
 * also pass the cost limits before any work is spent on it. The one piece of changeable state is
 * the hashing function pointer, which hashPassword calls and setPasswordHashFunction swaps.
 */
#include "password.h"

#include <QRegularExpression>

#include <sodium.h>

#include <utility>

namespace velmora {

bool initPasswordHashing()
{
    // sodium_init gives 0 the first time and 1 when it has already run, so a repeated call also
    // succeeds; only -1 is a failure.
    return sodium_init() >= 0;
}

namespace {

// What crypto_pwhash_str writes: function, version, costs, salt and digest in base64.
QRegularExpressionMatch matchPhc(const QString& stored)
{
    // The optional d admits both argon2i and argon2id. The three captured groups are memory,
    // passes and lanes, in the order costsWithinLimits reads them.
    static const QRegularExpression phc(
        QStringLiteral("^\\$argon2id?\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p="
                       "([0-9]{1,3})\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    return phc.match(stored);
}

// Four times what this program writes in each cost (memory in KiB, passes, lanes): room for the
// hashes of other tools, and a check that still ends within a few seconds.
constexpr quint64 kMaxMemoryKiB = 4 * (crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024);
// With an interactive limit of 2 passes the bound is 8: a hash with t=8 is still computed, one
// with t=9 is refused.
constexpr quint64 kMaxPasses = 4 * crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr quint64 kMaxLanes = 4;

bool costsWithinLimits(const QRegularExpressionMatch& phc)
{
    // At most ten digits each, so the numbers fit.
    const quint64 memory = phc.capturedView(1).toULongLong();
    const quint64 passes = phc.capturedView(2).toULongLong();
    const quint64 lanes = phc.capturedView(3).toULongLong();
    return memory <= kMaxMemoryKiB && passes <= kMaxPasses && lanes <= kMaxLanes;
}

PasswordHashFunction hashFunction = crypto_pwhash_str;

} // namespace

StoredPasswordForm storedPasswordForm(const QString& stored)
{
    if (stored.isEmpty())
        return StoredPasswordForm::None;
    return matchPhc(stored).hasMatch() ? StoredPasswordForm::Hashed : StoredPasswordForm::PlainText;
}

bool passwordMatches(const QString& stored, const QByteArray& entryUtf8)
{
    switch (storedPasswordForm(stored)) {
    case StoredPasswordForm::None:
        return entryUtf8.isEmpty();
    case StoredPasswordForm::Hashed: {
        if (!costsWithinLimits(matchPhc(stored)))
            return false;
        // The pattern admits ASCII characters only, so Latin-1 loses nothing.
        const QByteArray hash = stored.toLatin1();
        return crypto_pwhash_str_verify(hash.constData(), entryUtf8.constData(),
                                        static_cast<unsigned long long>(entryUtf8.size())) == 0;
    }
    case StoredPasswordForm::PlainText: {
        QByteArray plain = stored.toUtf8();
        // The sizes are compared first because sodium_memcmp takes one length for both sides:
        // "abc" against "abcd" is settled without reading past the shorter one.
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
    if (hashFunction(out, entryUtf8.constData(), static_cast<unsigned long long>(entryUtf8.size()),
                     crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return std::nullopt; // out of memory
    return QString::fromLatin1(out);
}

PasswordHashFunction setPasswordHashFunction(PasswordHashFunction function)
{
    // A null function restores crypto_pwhash_str, so the pointer is never null when hashPassword
    // calls it.
    return std::exchange(hashFunction, function ? function : crypto_pwhash_str);
}

void wipe(QByteArray& bytes)
{
    // data() detaches a shared QByteArray, so the overwrite reaches the original buffer only while
    // no other copy shares it.
    if (!bytes.isEmpty())
        sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

} // namespace velmora
