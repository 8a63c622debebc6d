// The age payload's chunked stream, sealed and opened with libsodium's ChaCha20-Poly1305, the
// chunks of a large file on a few threads (each chunk has its own nonce).
#include "agepayload.h"

#include <algorithm>
#include <sodium.h>
#include <thread>
#include <vector>

namespace crypto {

namespace {

constexpr qsizetype kSealedChunkSize = kChunkSize + kTagSize;
// 4 MiB of plain text a batch: enough to share among threads, little to hold twice.
constexpr qsizetype kBatchChunks = 64;
constexpr qsizetype kBatchSize = kBatchChunks * kChunkSize;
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

void sealChunk(const SecretBytes &key, const char *plain, qsizetype size, quint64 counter,
    bool last, char *out)
{
    unsigned char nonce[crypto_aead_chacha20poly1305_ietf_NPUBBYTES];
    chunkNonce(counter, last, nonce);
    unsigned long long sealed = 0;
    crypto_aead_chacha20poly1305_ietf_encrypt(reinterpret_cast<unsigned char *>(out), &sealed,
        reinterpret_cast<const unsigned char *>(plain), static_cast<unsigned long long>(size),
        nullptr, 0, nullptr, nonce, key.data());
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

// Runs work(first, end) over [0, count) in a few slices at once, the last on this thread;
// true when every slice returned true.
template<typename Work> bool inSlices(qsizetype count, Work work)
{
    const qsizetype threads
        = std::clamp<qsizetype>(std::min<qsizetype>(std::thread::hardware_concurrency(), 4), 1,
            std::max<qsizetype>(count / 2, 1));
    const qsizetype per = (count + threads - 1) / threads;
    std::vector<std::future<bool>> others;
    for (qsizetype first = per; first < count; first += per)
        others.push_back(std::async(std::launch::async, work, first, std::min(count, first + per)));
    bool ok = work(0, std::min(count, per));
    for (auto &other : others)
        ok = other.get() && ok;
    return ok;
}

// Seals the chunks of `plain` (the last marked last when `last`) into `sealed`.
void sealBatch(const SecretBytes &key, const QByteArray &plain, quint64 firstCounter, bool last,
    QByteArray &sealed)
{
    const qsizetype chunks = std::max<qsizetype>(1, (plain.size() + kChunkSize - 1) / kChunkSize);
    sealed.resize(plain.size() + chunks * kTagSize);
    inSlices(chunks, [&](qsizetype first, qsizetype end) {
        for (qsizetype i = first; i < end; ++i) {
            const qsizetype size = std::min(kChunkSize, plain.size() - i * kChunkSize);
            sealChunk(key, plain.constData() + i * kChunkSize, size, firstCounter + quint64(i),
                last && i == chunks - 1, sealed.data() + i * kSealedChunkSize);
        }
        return true;
    });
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
    m_batches[0].plain.reserve(kBatchSize);
}

PayloadWriter::~PayloadWriter()
{
    if (m_inFlight.valid())
        m_inFlight.wait();
    // The plain text is the notes, in memory anyway; wiped all the same, as freed memory
    // goes on to others.
    for (Batch &batch : m_batches)
        sodium_memzero(batch.plain.data(), static_cast<std::size_t>(batch.plain.size()));
}

bool PayloadWriter::add(QByteArrayView plain)
{
    while (m_ok && !plain.isEmpty()) {
        // A full batch waits until more follows: only then is its last chunk known not to be
        // the file's last.
        if (m_batches[m_filling].plain.size() == kBatchSize)
            dispatch(false);
        QByteArray &filling = m_batches[m_filling].plain;
        const qsizetype taken = std::min(plain.size(), kBatchSize - filling.size());
        filling.append(plain.first(taken));
        plain = plain.sliced(taken);
    }
    return m_ok;
}

bool PayloadWriter::finish()
{
    if (m_ok)
        dispatch(true);
    drain();
    return m_ok;
}

void PayloadWriter::drain()
{
    if (m_inFlightBatch < 0)
        return;
    m_inFlight.get();
    Batch &done = m_batches[m_inFlightBatch];
    m_ok = m_ok && m_sink(done.sealed);
    sodium_memzero(done.plain.data(), static_cast<std::size_t>(done.plain.size()));
    done.plain.resize(0);
    m_inFlightBatch = -1;
}

void PayloadWriter::dispatch(bool last)
{
    drain();
    if (!m_ok)
        return;
    Batch &batch = m_batches[m_filling];
    const quint64 first = m_counter;
    m_counter += quint64((batch.plain.size() + kChunkSize - 1) / kChunkSize);
    if (last) {
        sealBatch(m_key, batch.plain, first, true, batch.sealed);
        m_inFlightBatch = m_filling;
        m_inFlight = std::async(std::launch::deferred, [] {});
        return;
    }
    // Sealed while the next batch is handed over.
    m_inFlight = std::async(std::launch::async,
        [this, &batch, first] { sealBatch(m_key, batch.plain, first, false, batch.sealed); });
    m_inFlightBatch = m_filling;
    m_filling = 1 - m_filling;
    m_batches[m_filling].plain.reserve(kBatchSize);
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
    const auto refuse = [&](Refusal refusal) {
        sodium_memzero(out.data(), static_cast<std::size_t>(out.size()));
        return refusal;
    };
    // The chunks before the last, all of them full and none marked last, opened at once; on a
    // failure they are looked at one by one below, for the reason.
    const qsizetype before = (rest.size() - 1) / kSealedChunkSize;
    quint64 counter = 0;
    if (before > 0 && inSlices(before, [&](qsizetype first, qsizetype end) {
            for (qsizetype i = first; i < end; ++i)
                if (!openChunk(key, rest.sliced(i * kSealedChunkSize, kSealedChunkSize), quint64(i),
                        false, begin + i * kChunkSize))
                    return false;
            return true;
        })) {
        counter = quint64(before);
        rest = rest.sliced(before * kSealedChunkSize);
    }
    unsigned char *at = begin + counter * kChunkSize;
    for (;; ++counter) {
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
