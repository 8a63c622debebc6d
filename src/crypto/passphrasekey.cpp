// The session's key: scrypt once, then the header kept and a fresh payload for every file.
#include "passphrasekey.h"

#include <sodium.h>

namespace crypto {

namespace {

// Makes or recovers the keys of a passphrase-encrypted age file and passes payloads on to the
// payload writer and reader. derive() draws a salt and a file key and builds a finished header,
// while open() recovers the same set from an existing file; both hand the key out as const, so
// encrypt(), writer() and decrypt() only read it. Reading goes through openWith() in a fixed
// order: unwrap the file key, check the header's MAC, then open the payload.
constexpr QByteArrayView kScryptLabel = "age-encryption.org/v1/scrypt";
constexpr QByteArrayView kHeaderInfo = "header";
constexpr unsigned char kZeroNonce[crypto_aead_chacha20poly1305_ietf_NPUBBYTES] = {};

Refusal scrypt(QByteArrayView passphrase, const std::array<unsigned char, kSaltSize> &salt,
    int workFactor, SecretBytes &wrapKey)
{
    // scrypt's salt is the label followed directly by the file's own salt, with no terminator
    // between them.
    QByteArray label = kScryptLabel.toByteArray();
    label.append(reinterpret_cast<const char *>(salt.data()), kSaltSize);
    wrapKey = SecretBytes(kWrapKeySize);
    // The cost N is 2^workFactor with r = 8 and p = 1, which needs about 128 * 8 * N bytes: a work
    // factor of 18 takes 2^18 * 1024 bytes, or 256 MiB. The shift needs a workFactor from 0 to 63.
    const int result = crypto_pwhash_scryptsalsa208sha256_ll(
        reinterpret_cast<const uint8_t *>(passphrase.data()),
        static_cast<std::size_t>(passphrase.size()),
        reinterpret_cast<const uint8_t *>(label.constData()),
        static_cast<std::size_t>(label.size()), uint64_t{1} << workFactor, 8, 1, wrapKey.data(),
        wrapKey.size());
    return result == 0 ? Refusal::None : Refusal::NoMemory;
}

std::array<unsigned char, kMacSize> headerMac(const SecretBytes &fileKey, QByteArrayView text)
{
    unsigned char macKey[crypto_auth_hmacsha256_KEYBYTES];
    // HKDF gives the MAC a key of its own, so the file key is not used for it directly; the stack
    // copy is wiped below.
    hkdfSha256(fileKey.view(), {}, kHeaderInfo, macKey);
    std::array<unsigned char, kMacSize> mac{};
    hmacSha256(QByteArrayView(macKey, sizeof macKey), text, mac.data());
    sodium_memzero(macKey, sizeof macKey);
    return mac;
}

} // namespace

PassphraseKey::~PassphraseKey() = default;

std::shared_ptr<const PassphraseKey> PassphraseKey::derive(
    QByteArrayView passphrase, int workFactor, Refusal *refusal)
{
    const auto fail = [refusal](Refusal why) {
        if (refusal)
            *refusal = why;
        return nullptr;
    };
    if (!sodiumReady())
        return fail(Refusal::NoRandomSource);
    // The constructor is private, which rules out std::make_shared.
    std::shared_ptr<PassphraseKey> key(new PassphraseKey);
    key->m_passphrase = SecretBytes(passphrase);
    key->m_workFactor = workFactor;
    randombytes_buf(key->m_salt.data(), key->m_salt.size());
    if (const Refusal r = scrypt(passphrase, key->m_salt, workFactor, key->m_wrapKey);
        r != Refusal::None)
        return fail(r);
    key->m_fileKey = SecretBytes(kFileKeySize);
    randombytes_buf(key->m_fileKey.data(), key->m_fileKey.size());
    std::array<unsigned char, kWrappedKeySize> wrapped{};
    unsigned long long size = 0;
    crypto_aead_chacha20poly1305_ietf_encrypt(wrapped.data(), &size, key->m_fileKey.data(),
        key->m_fileKey.size(), nullptr, 0, nullptr, kZeroNonce, key->m_wrapKey.data());
    key->m_header = headerWithoutMac(key->m_salt, workFactor, wrapped);
    // The MAC covers the header as it stands here, so it is computed before its own line is
    // appended.
    key->m_header += macLine(headerMac(key->m_fileKey, key->m_header));
    if (refusal)
        *refusal = Refusal::None;
    return key;
}

PassphraseKey::Opened PassphraseKey::open(QByteArrayView file, QByteArrayView passphrase)
{
    Opened opened;
    if (!sodiumReady()) {
        opened.refusal = Refusal::NoRandomSource;
        return opened;
    }
    ScryptHeader header;
    if ((opened.refusal = readHeader(file, header)) != Refusal::None)
        return opened;
    std::shared_ptr<PassphraseKey> key(new PassphraseKey);
    if ((opened.refusal = scrypt(passphrase, header.salt, header.workFactor, key->m_wrapKey))
        != Refusal::None)
        return opened;
    opened.refusal = key->openWith(header, key->m_wrapKey, file, opened.plain, &key->m_fileKey);
    if (opened.refusal != Refusal::None)
        return opened;
    // Set only after the whole file has authenticated; on an earlier return the half-filled key is
    // dropped and opened.key stays null.
    key->m_passphrase = SecretBytes(passphrase);
    key->m_salt = header.salt;
    key->m_workFactor = header.workFactor;
    // Read strictly, the header is the one text of its parts: later files carry it as it is.
    key->m_header = file.first(header.size).toByteArray();
    opened.key = std::move(key);
    return opened;
}

Refusal PassphraseKey::decrypt(QByteArrayView file, QByteArray &plain) const
{
    plain.clear();
    ScryptHeader header;
    if (const Refusal r = readHeader(file, header); r != Refusal::None)
        return r;
    // The wrap key depends on passphrase, salt and work factor, so both must match before scrypt
    // can be skipped.
    if (header.salt == m_salt && header.workFactor == m_workFactor)
        return openWith(header, m_wrapKey, file, plain, nullptr);
    SecretBytes wrapKey;
    if (const Refusal r = scrypt(m_passphrase.view(), header.salt, header.workFactor, wrapKey);
        r != Refusal::None)
        return r;
    return openWith(header, wrapKey, file, plain, nullptr);
}

Refusal PassphraseKey::openWith(const ScryptHeader &header, const SecretBytes &wrapKey,
    QByteArrayView file, QByteArray &plain, SecretBytes *fileKeyOut) const
{
    SecretBytes fileKey(kFileKeySize);
    unsigned long long size = 0;
    // The tag fails for a wrong wrap key and for an altered wrapped key alike, so both give
    // WrongPassphrase.
    if (crypto_aead_chacha20poly1305_ietf_decrypt(fileKey.data(), &size, nullptr,
            header.wrappedKey.data(), header.wrappedKey.size(), nullptr, 0, kZeroNonce,
            wrapKey.data())
        != 0)
        return Refusal::WrongPassphrase;
    // The MAC's key comes from the file key, so this check can only follow the unwrapping.
    const std::array<unsigned char, kMacSize> mac
        = headerMac(fileKey, file.first(header.macInputSize));
    if (sodium_memcmp(mac.data(), header.mac.data(), kMacSize) != 0)
        return Refusal::HeaderDamaged;
    if (const Refusal r = openPayload(fileKey, file.sliced(header.size), plain); r != Refusal::None)
        return r;
    // Handed out last, so a refused file leaves the caller's key untouched.
    if (fileKeyOut)
        *fileKeyOut = std::move(fileKey);
    return Refusal::None;
}

QByteArray PassphraseKey::encrypt(QByteArrayView plain) const
{
    QByteArray file;
    // Room for one tag per chunk: 100,000 bytes give 100,000 / 65,536 + 1 = 2 chunks, hence 32
    // bytes of tags.
    file.reserve(m_header.size() + kPayloadNonceSize + plain.size()
        + (plain.size() / kChunkSize + 1) * kTagSize);
    const auto payload = writer([&file](QByteArrayView piece) {
        file.append(piece);
        return true;
    });
    payload->add(plain);
    // Needed even for empty text, since only finish() seals the last chunk.
    payload->finish();
    return file;
}

std::unique_ptr<PayloadWriter> PassphraseKey::writer(ByteSink sink) const
{
    return std::make_unique<PayloadWriter>(m_fileKey, m_header, std::move(sink));
}

} // namespace crypto
