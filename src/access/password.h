#pragma once

// The operator password as [Setting] PassWord holds it: empty (no password), an Argon2id hash in
// the PHC string form, or, from older files, the password itself in plain text.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace velmora {

// Once at start-up, before any hashing; false when the library cannot work (the program ends).
bool initPasswordHashing();

enum class StoredPasswordForm { None, Hashed, PlainText };

StoredPasswordForm storedPasswordForm(const QString& stored);

// Whether the entry (its UTF-8 bytes) matches the stored value: both empty, the hash verifies,
// or the plain text is the same, letter case counting. A hash whose costs lie far above the ones
// this program writes never matches and is not computed: checking it would hold the interface
// for hours or take all the memory.
bool passwordMatches(const QString& stored, const QByteArray& entryUtf8);

// The stored form of a new password: a fresh salt each time. Nothing when hashing failed.
std::optional<QString> hashPassword(const QByteArray& entryUtf8);

// What hashPassword calls to make the stored form, crypto_pwhash_str unless replaced. A test puts
// one in its place that fails as the library does without memory; the one replaced comes back.
using PasswordHashFunction = int (*)(char* out, const char* password, unsigned long long length,
                                     unsigned long long opslimit, std::size_t memlimit);
PasswordHashFunction setPasswordHashFunction(PasswordHashFunction function);

// Overwrites the bytes that held an entry.
void wipe(QByteArray& bytes);

} // namespace velmora
