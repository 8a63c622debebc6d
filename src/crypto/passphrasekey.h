// PassphraseKey: the key of one session with an encrypted diary. scrypt turns the passphrase
// into the key that wraps the file key once; every file written in the session then costs only
// its ChaCha20-Poly1305.
#pragma once

#include "ageformat.h"
#include "agepayload.h"
#include "secretbytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <memory>

namespace crypto {

class PassphraseKey
{
public:
    struct Opened
    {
        Refusal refusal = Refusal::None;
        QByteArray plain;
        // The key that opened the file, for the rest of the session; null on a refusal.
        std::shared_ptr<const PassphraseKey> key;
    };

    // A new key for a diary: a fresh salt and file key, and scrypt's work (about a second at
    // kWorkFactor). Null with `refusal` set when the system gives no random numbers or not
    // the memory.
    static std::shared_ptr<const PassphraseKey> derive(
        QByteArrayView passphrase, int workFactor = kWorkFactor, Refusal *refusal = nullptr);
    // Opens an age file with a passphrase: the whole file authenticated, or refused with the
    // reason. The key that opened it writes the session's files from then on, with its salt.
    static Opened open(QByteArrayView file, QByteArrayView passphrase);

    // Opens another file of this passphrase (a backup, a recovery file, the copy on disk):
    // without scrypt's work when it has the session's salt, with it otherwise.
    Refusal decrypt(QByteArrayView file, QByteArray &plain) const;
    // The age file of `plain`.
    QByteArray encrypt(QByteArrayView plain) const;
    // Writes the header into `sink` and returns the writer of the payload that follows.
    std::unique_ptr<PayloadWriter> writer(ByteSink sink) const;

    bool sameSaltAs(const PassphraseKey &other) const { return m_salt == other.m_salt; }
    // Whether `passphrase` is the one of this key (asked before it is changed or removed).
    bool isPassphrase(QByteArrayView passphrase) const
    {
        return m_passphrase == SecretBytes(passphrase);
    }
    int workFactor() const { return m_workFactor; }

    ~PassphraseKey();

private:
    PassphraseKey() = default;
    // Completes the key from the header: the MAC checked, the session's header set.
    Refusal openWith(const ScryptHeader &header, const SecretBytes &wrapKey, QByteArrayView file,
        QByteArray &plain, SecretBytes *fileKeyOut) const;

    // Kept, locked, for files of this passphrase with another salt.
    SecretBytes m_passphrase;
    SecretBytes m_wrapKey;
    // One file key for the session, each file sealed under a fresh payload nonce: the wrapped
    // key's ChaCha20-Poly1305 has a fixed nonce, so a key wrapped anew under the same wrap key
    // would reuse it.
    SecretBytes m_fileKey;
    std::array<unsigned char, kSaltSize> m_salt{};
    int m_workFactor = 0;
    QByteArray m_header; // with its MAC; it names no note
};

} // namespace crypto
