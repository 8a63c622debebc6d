// Sealing the diary's bytes with its key, and opening them again.
#include "sealing.h"

#include <QCoreApplication>
#include <QFile>

namespace calendar {

// Turns plain bytes into encrypted ones and back, with a null key standing for a plain-text diary
// throughout. Writing goes through a wrapped producer or a whole byte array; reading goes through
// unseal(), which unsealCopy() calls with one key and then perhaps another. The producer returned
// here holds the bare key pointer, so the key must outlive it.
FileProducer sealedWith(const crypto::PassphraseKey *key, FileProducer plain)
{
    if (!key)
        return plain;
    return [key, plain = std::move(plain)](const FileSink &sink) {
        const auto writer = key->writer(sink);
        plain([&writer](QByteArrayView piece) { return writer->add(piece); });
        writer->finish();
    };
}

QByteArray sealed(const crypto::PassphraseKey *key, const QByteArray &bytes)
{
    // Bytes already encrypted pass through, so sealing twice adds no second layer.
    return key && !crypto::looksEncrypted(bytes) ? key->encrypt(bytes) : bytes;
}

platform::Outcome unseal(
    const crypto::PassphraseKey *key, QByteArray &bytes, crypto::Refusal *refusal)
{
    crypto::Refusal why = crypto::Refusal::None;
    QByteArray plain;
    if (crypto::looksEncrypted(bytes)) {
        // A missing key counts as a wrong passphrase, which lets unsealCopy() go on to the other
        // key.
        why = key ? key->decrypt(bytes, plain) : crypto::Refusal::WrongPassphrase;
        if (why == crypto::Refusal::None)
            bytes = std::move(plain);
    }
    if (refusal)
        *refusal = why;
    if (why == crypto::Refusal::None)
        return platform::Outcome::done();
    return platform::Outcome::failed(key
            ? crypto::reasonFor(why)
            : QCoreApplication::translate("calendar", "the file is encrypted with a passphrase"));
}

platform::Outcome unsealCopy(
    const SessionKey &key, const SessionKey &otherCopyKey, QByteArray &bytes, bool *lockedOut)
{
    crypto::Refusal refusal = crypto::Refusal::None;
    platform::Outcome outcome = unseal(key.get(), bytes, &refusal);
    // Only a wrong passphrase earns a second try, and `bytes` is still intact for it; the second
    // refusal then replaces the first, so `lockedOut` reflects the last key tried.
    if (!outcome && refusal == crypto::Refusal::WrongPassphrase && otherCopyKey)
        outcome = unseal(otherCopyKey.get(), bytes, &refusal);
    if (lockedOut)
        *lockedOut = refusal == crypto::Refusal::WrongPassphrase;
    return outcome;
}

platform::Outcome sealInPlace(const QString &path, const crypto::PassphraseKey &key)
{
    if (occupantOf(path) != Occupant::OwnFile)
        return platform::Outcome::done();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return platform::Outcome::failed(file.errorString());
    const QByteArray bytes = file.readAll();
    file.close();
    if (crypto::looksEncrypted(bytes))
        return platform::Outcome::done();
    return writeFileAtomically(path, key.encrypt(bytes), {FileAccess::OwnerOnly, {}});
}

} // namespace calendar
