#pragma once

#include <QString>

// Password storage: Argon2id hash strings (libsodium, interactive limits),
// random recovery passwords, and the remembered-login token. Thread-safe.
class PasswordHash
{
public:
    // The work factor of new hashes; a stored hash carries its own, so any
    // hash verifies whatever is set now. The program keeps Interactive; test
    // fixtures, which make hundreds of accounts, take Light: the same code at
    // libsodium's lowest limits.
    enum class Cost { Interactive, Light };
    static void setCost(Cost cost);
    static Cost cost();

    // An encoded Argon2id hash; empty when hashing fails (out of memory).
    static QString hash(const QString &password);
    static bool isHash(const QString &stored);
    static bool verify(const QString &storedHash, const QString &password);
    // Constant-time comparison of two texts.
    static bool equalPlain(const QString &a, const QString &b);
    // kShortestRandom to kLongestRandom characters from an alphabet without
    // look-alikes (0/O/o, 1/l/I/i, 2/Z/z, 5/S/s, 8/B).
    static QString randomPassword();
    static constexpr int kShortestRandom = 8;
    static constexpr int kLongestRandom = 10;
    // HMAC-SHA256 over the phone, keyed by the stored hash, in hex: it changes
    // with every password change and reveals nothing about the password.
    static QString token(const QString &storedHash, const QString &phone);
};
