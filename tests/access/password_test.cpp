/*
 * Checks the password code at three levels: how a stored string is classified, whether an entry
 * matches it, and what a newly made hash looks like. The library is initialised once through a
 * global test environment, which runs ahead of the tests because both hashPassword and the direct
 * libsodium calls depend on it. Several tests build their input from a real hash, so hashing has
 * to work before the matching results mean anything.
 */
#include "access/password.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <sodium.h>

namespace velmora::testing {
namespace {

class PasswordHashing : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(initPasswordHashing()); }
};
// googletest takes ownership of the registered environment and deletes it, so nothing here may
// delete it. The constant exists so that the registration runs during static initialisation, ahead
// of the test run.
const auto* const kHashing = ::testing::AddGlobalTestEnvironment(new PasswordHashing);

QString hashOf(const char* password)
{
    // A failed hash becomes an empty string. The StoredForms case expecting Hashed then fails,
    // because an empty string is classified as None.
    return hashPassword(QByteArray(password)).value_or(QString());
}

TEST(Password, StoredForms)
{
    const std::pair<QString, StoredPasswordForm> cases[] = {
        {"", StoredPasswordForm::None},
        {hashOf("Secret"), StoredPasswordForm::Hashed},
        {"$argon2i$v=19$m=4096,t=3,p=1$c2FsdHNhbHQ$aGFzaGhhc2g", StoredPasswordForm::Hashed},
        {"Secret", StoredPasswordForm::PlainText},
        {"$argon2id$", StoredPasswordForm::PlainText},
        {"$argon2id$v=19$m=65536,t=2,p=1$onlysalt", StoredPasswordForm::PlainText},
        {"$2y$10$abcdefghijklmnopqrstuv", StoredPasswordForm::PlainText},
        {"密码", StoredPasswordForm::PlainText},
    };
    for (const auto& [stored, form] : cases)
        EXPECT_EQ(storedPasswordForm(stored), form) << stored.toStdString();
}

TEST(Password, MatchesTheStoredValue)
{
    const QString hashed = hashOf("Secret");
    struct Case {
        QString stored;
        QByteArray entry;
        bool matches;
    };
    const Case cases[] = {
        {"", "", true},
        {"", "x", false},
        {"Secret", "Secret", true},
        {"Secret", "secret", false},
        {"Secret", "Secret ", false},
        {"Secret", "Secre", false},
        {"Secret", "", false},
        {"密码", QStringLiteral("密码").toUtf8(), true},
        {hashed, "Secret", true},
        {hashed, "secret", false},
        {hashed, "", false},
        {hashed, hashed.toUtf8(), false},
        // A hash that does not verify (digest of something else) never matches and never fails.
        {"$argon2id$v=19$m=65536,t=2,p=1$AAAAAAAAAAAAAAAAAAAAAA$AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
         "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passwordMatches(c.stored, c.entry), c.matches)
            << c.stored.toStdString() << " / " << c.entry.toStdString();
}

// A real hash of "Secret" with one cost replaced.
QString withCost(const QString& hash, const char* name, const QString& value)
{
    QString s = hash;
    // The lookbehind accepts a name only right after "$" or ",", so a letter inside the salt or
    // digest is not taken for a cost. With "t" and "64", "$m=65536,t=2,p=1$" becomes
    // "$m=65536,t=64,p=1$".
    s.replace(QRegularExpression(QStringLiteral("(?<=[$,])%1=[0-9]+").arg(QLatin1String(name))),
              QStringLiteral("%1=%2").arg(QLatin1String(name), value));
    return s;
}

TEST(Password, CostsFarAboveTheProgramsOwnNeverMatchAndAreNotComputed)
{
    const QString hashed = hashOf("Secret");
    // Pins the program's own costs, which the list below is meant to exceed.
    ASSERT_TRUE(hashed.contains(QStringLiteral("$m=65536,t=2,p=1$"))) << hashed.toStdString();
    // The first one would take seconds to compute, the others hours or all the memory.
    const QString stored[] = {
        withCost(hashed, "t", "64"),         withCost(hashed, "t", "9"),
        withCost(hashed, "t", "4000000000"), withCost(hashed, "t", "9999999999"),
        withCost(hashed, "m", "262145"),     withCost(hashed, "m", "4194304"),
        withCost(hashed, "m", "9999999999"), withCost(hashed, "p", "5"),
        withCost(hashed, "p", "999"),
    };
    for (const QString& s : stored) {
        // The string must still count as a hash; as plain text it would be compared literally and
        // the refusal would prove nothing.
        EXPECT_EQ(storedPasswordForm(s), StoredPasswordForm::Hashed) << s.toStdString();
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(passwordMatches(s, "Secret")) << s.toStdString();
        ASSERT_LT(timer.elapsed(), 200) << s.toStdString();
    }
    // Costs within the limits are hashed as stored: other costs than the program's own, up to the
    // most passes and the most memory.
    for (auto [ops, mem] :
         {std::pair<unsigned long long, std::size_t>{3, 32u << 20}, {8, 1u << 20}, {1, 256u << 20}}) {
        char out[crypto_pwhash_STRBYTES];
        ASSERT_EQ(crypto_pwhash_str(out, "Secret", 6, ops, mem), 0);
        EXPECT_TRUE(passwordMatches(QString::fromLatin1(out), "Secret")) << out;
        EXPECT_FALSE(passwordMatches(QString::fromLatin1(out), "secret")) << out;
    }
}

TEST(Password, HashIsArgon2idWithAFreshSaltEachTime)
{
    const QByteArray entry = QStringLiteral("Zq7 密码").toUtf8();
    const QString first = hashPassword(entry).value_or(QString());
    const QString second = hashPassword(entry).value_or(QString());
    ASSERT_FALSE(first.isEmpty());
    EXPECT_TRUE(first.startsWith("$argon2id$v=19$")) << first.toStdString();
    EXPECT_LT(first.toUtf8().size(), 254);
    EXPECT_NE(first, second);
    EXPECT_FALSE(first.contains(QStringLiteral("Zq7")));
    EXPECT_TRUE(passwordMatches(first, entry));
    EXPECT_TRUE(passwordMatches(second, entry));
    // Zero means that the costs in the hash equal the given limits; other costs or an unreadable
    // hash give a nonzero result.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(first.toLatin1().constData(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0)
        << "the interactive limits";
}

TEST(Password, WipeLeavesNothingOfTheEntry)
{
    QByteArray entry("Secret");
    wipe(entry);
    EXPECT_TRUE(entry.isEmpty());
}

} // namespace
} // namespace velmora::testing
