// The age payload's chunked stream, sealed and opened with libsodium's ChaCha20-Poly1305.
#include "agepayload.h"

#include <sodium.h>

namespace crypto {

namespace {

constexpr qsizetype kSealedChunkSize = kChunkSize + kTagSize;
// A few stray bytes after the end (an editor's newline) are told as such; more look like
// damage, since finding where a short last chunk ends costs a try for every length.
constexpr qsizetype kTrailingLooked = 64;

// The chunk nonce: an 11-byte big-endian counter, then 1 for the last chunk.
void chunkNonce(quint64 counter, bool last, unsigned char *nonce)
{
    for (int i = 10; i >= 0; --i) {
        nonce[i] = static_cast<unsigned char>(counter & 0xff);
        counter >>= 8;
    }
    nonce[11] = last ? 1 : 0;
}

SecretBytes payloadKey(const SecretBytes &fileKey, QByteArrayView nonce)
{
    SecretBytes key(crypto_aead_chacha20poly1305_ietf_KEYBYTES);
    hkdfSha256(fileKey.view(), nonce, "payload", key.data());
    return key;
}

bool openChunk(
    const SecretBytes &key, QByteArrayView sealed, quint64 counter, bool last, unsigned char *out)
{
    unsigned char nonce[crypto_aead_chacha20poly1305_ietf_NPUBBYTES];
    chunkNonce(counter, last, nonce);
    unsigned long long size = 0;
    return crypto_aead_chacha20poly1305_ietf_decrypt(out, &size, nullptr,
               reinterpret_cast<const unsigned char *>(sealed.data()),
               static_cast<unsigned long long>(sealed.size()), nullptr, 0, nonce, key.data())
        == 0;
}

} // namespace

PayloadWriter::PayloadWriter(const SecretBytes &fileKey, QByteArrayView header, ByteSink sink)
    : m_sink(std::move(sink))
{
    unsigned char nonce[kPayloadNonceSize];
    randombytes_buf(nonce, sizeof nonce);
    const QByteArrayView nonceView(nonce, sizeof nonce);
    m_key = payloadKey(fileKey, nonceView);
    m_ok = m_sink(header) && m_sink(nonceView);
    m_pending.reserve(2 * kChunkSize);
    m_sealed.resize(kSealedChunkSize);
}

PayloadWriter::~PayloadWriter()
{
    // The plain text is the notes, in memory anyway; wiped all the same, as freed memory
    // goes on to others.
    sodium_memzero(m_pending.data(), static_cast<std::size_t>(m_pending.size()));
}

bool PayloadWriter::add(QByteArrayView plain)
{
    while (m_ok && !plain.isEmpty()) {
        // A full chunk waits until more follows: only then is it known not to be the last.
        if (m_pending.size() == kChunkSize) {
            m_ok = seal(m_pending, false);
            m_pending.resize(0);
        }
        const qsizetype taken = std::min(plain.size(), kChunkSize - m_pending.size());
        m_pending.append(plain.first(taken));
        plain = plain.sliced(taken);
    }
    return m_ok;
}

bool PayloadWriter::finish()
{
    if (m_ok)
        m_ok = seal(m_pending, true);
    sodium_memzero(m_pending.data(), static_cast<std::size_t>(m_pending.size()));
    m_pending.resize(0);
    return m_ok;
}

bool PayloadWriter::seal(QByteArrayView chunk, bool last)
{
    unsigned char nonce[crypto_aead_chacha20poly1305_ietf_NPUBBYTES];
    chunkNonce(m_counter++, last, nonce);
    unsigned long long size = 0;
    crypto_aead_chacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char *>(m_sealed.data()),
        &size, reinterpret_cast<const unsigned char *>(chunk.data()),
        static_cast<unsigned long long>(chunk.size()), nullptr, 0, nullptr, nonce, m_key.data());
    return m_sink(QByteArrayView(m_sealed.constData(), static_cast<qsizetype>(size)));
}

Refusal openPayload(const SecretBytes &fileKey, QByteArrayView payload, QByteArray &plain)
{
    plain.clear();
    if (payload.size() < kPayloadNonceSize + kTagSize)
        return Refusal::Truncated;
    const SecretBytes key = payloadKey(fileKey, payload.first(kPayloadNonceSize));
    QByteArrayView rest = payload.sliced(kPayloadNonceSize);
    // The plain text is shorter than what seals it: room enough whatever the chunks turn out.
    QByteArray out(rest.size(), Qt::Uninitialized);
    auto *const begin = reinterpret_cast<unsigned char *>(out.data());
    unsigned char *at = begin;
    const auto refuse = [&](Refusal refusal) {
        sodium_memzero(out.data(), static_cast<std::size_t>(out.size()));
        return refusal;
    };
    for (quint64 counter = 0;; ++counter) {
        if (rest.size() > kSealedChunkSize) {
            const QByteArrayView sealed = rest.first(kSealedChunkSize);
            if (!openChunk(key, sealed, counter, false, at))
                return refuse(openChunk(key, sealed, counter, true, at) ? Refusal::ChunkAfterFinal
                                                                        : Refusal::ChunkDamaged);
            at += kChunkSize;
            rest = rest.sliced(kSealedChunkSize);
            continue;
        }
        if (rest.size() < kTagSize)
            return refuse(Refusal::LastChunkDamaged);
        if (rest.size() == kTagSize && counter > 0)
            return refuse(Refusal::EmptyFinalChunk);
        if (openChunk(key, rest, counter, true, at)) {
            at += rest.size() - kTagSize;
            break;
        }
        if (rest.size() == kSealedChunkSize && openChunk(key, rest, counter, false, at))
            return refuse(Refusal::MissingFinalChunk);
        for (qsizetype extra = 1; extra <= kTrailingLooked && rest.size() - extra >= kTagSize;
             ++extra)
            if (openChunk(key, rest.first(rest.size() - extra), counter, true, at))
                return refuse(Refusal::TrailingBytes);
        return refuse(Refusal::LastChunkDamaged);
    }
    out.resize(at - begin);
    plain = std::move(out);
    return Refusal::None;
}

} // namespace crypto
