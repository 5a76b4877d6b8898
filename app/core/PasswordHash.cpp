/*
 * Wraps libsodium for password handling: Argon2id hash strings, their verification, a comparison
 * of plain texts, random passwords and an HMAC-SHA256 token keyed by a stored hash. Each function
 * that uses libsodium first calls sodiumReady() and answers an empty string or false when
 * initialisation failed. The cost set by setCost() is a process-wide atomic read on each hash, so
 * it changes only hashes made afterwards; verify() takes the limits from the stored string itself.
 */
#include "PasswordHash.h"

#include <QByteArray>
#include <atomic>
#include <sodium.h>

namespace
{

bool sodiumReady()
{
    // A function-local static is initialised once even when first calls race, so sodium_init runs
    // once and its failure is remembered.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::atomic<PasswordHash::Cost> g_cost{PasswordHash::Cost::Interactive};

} // namespace

void PasswordHash::setCost(Cost cost)
{
    g_cost.store(cost, std::memory_order_relaxed);
}

PasswordHash::Cost PasswordHash::cost()
{
    return g_cost.load(std::memory_order_relaxed);
}

QString PasswordHash::hash(const QString &password)
{
    if (!sodiumReady())
        return QString();
    const QByteArray plain = password.toUtf8();
    // Light uses libsodium's minimum limits, for cheap hashing where strength is not needed.
    const bool light = cost() == Cost::Light;
    const unsigned long long ops = light ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const size_t mem = light ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, plain.constData(), static_cast<unsigned long long>(plain.size()), ops, mem) !=
        0)
        return QString();
    return QString::fromLatin1(out);
}

bool PasswordHash::isHash(const QString &stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

bool PasswordHash::verify(const QString &storedHash, const QString &password)
{
    if (!sodiumReady() || !isHash(storedHash))
        return false;
    const QByteArray encoded = storedHash.toLatin1();
    // The stored string plus its terminating zero must fit in crypto_pwhash_STRBYTES; longer
    // values are rejected before libsodium reads them.
    if (encoded.size() >= static_cast<int>(crypto_pwhash_STRBYTES))
        return false;
    const QByteArray plain = password.toUtf8();
    return crypto_pwhash_str_verify(encoded.constData(), plain.constData(),
                                    static_cast<unsigned long long>(plain.size())) == 0;
}

bool PasswordHash::equalPlain(const QString &a, const QString &b)
{
    const QByteArray x = a.toUtf8();
    const QByteArray y = b.toUtf8();
    // Different lengths fail at once; equal ones are compared in constant time, and two empty
    // texts count as equal.
    if (x.size() != y.size() || !sodiumReady())
        return false;
    return x.isEmpty() || sodium_memcmp(x.constData(), y.constData(), static_cast<size_t>(x.size())) == 0;
}

QString PasswordHash::randomPassword()
{
    // No look-alikes: users copy the password by eye (0/O/o, 1/l/I/i, 2/Z/z,
    // 5/S/s, 8/B).
    static const char alphabet[] = "ACDEFGHJKLMNPQRTUVWXYacdefghjkmnpqrtuvwxy34679";
    if (!sodiumReady())
        return QString();
    // Uniform in the inclusive range: with bounds 8 and 10, randombytes_uniform(3) gives 0 to 2,
    // so 8 to 10 characters.
    const int length =
        kShortestRandom + static_cast<int>(randombytes_uniform(kLongestRandom - kShortestRandom + 1));
    QString out;
    for (int i = 0; i < length; ++i)
        out += QLatin1Char(alphabet[randombytes_uniform(sizeof(alphabet) - 1)]);
    return out;
}

QString PasswordHash::token(const QString &storedHash, const QString &phone)
{
    if (!sodiumReady() || storedHash.isEmpty())
        return QString();
    // Keying by the stored hash means any new hash, as after a password change, yields a different
    // token.
    const QByteArray key = storedHash.toUtf8();
    const QByteArray message = QByteArrayLiteral("remembered-login:") + phone.toUtf8();
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char *>(key.constData()),
                                static_cast<size_t>(key.size()));
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char *>(message.constData()),
                                  static_cast<unsigned long long>(message.size()));
    crypto_auth_hmacsha256_final(&state, mac);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(mac), sizeof mac).toHex());
}
