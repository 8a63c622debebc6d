// The payload of an age v1 file: a random nonce, then the plain text in chunks of 64 KiB, each
// sealed with ChaCha20-Poly1305 under a key drawn from the file key and the nonce, the last
// one marked as last.
#pragma once

#include "ageformat.h"
#include "secretbytes.h"

#include <QByteArray>
#include <QByteArrayView>
#include <functional>
#include <future>

namespace crypto {

inline constexpr qsizetype kChunkSize = 64 * 1024;
inline constexpr qsizetype kTagSize = 16;
inline constexpr qsizetype kPayloadNonceSize = 16;

// Takes the file's bytes piece by piece; false stops the writing.
using ByteSink = std::function<bool(QByteArrayView piece)>;

// Seals plain text handed over in pieces of any size into `sink`, which gets the file's
// header and the payload nonce first; the chunk marked last is known only at finish(). The
// chunks are sealed in batches on a few threads while the next batch is handed over, so that
// a large file costs little more than writing it; the sink is called on the caller's thread.
class PayloadWriter
{
public:
    PayloadWriter(const SecretBytes &fileKey, QByteArrayView header, ByteSink sink);
    ~PayloadWriter();
    PayloadWriter(const PayloadWriter &) = delete;
    PayloadWriter &operator=(const PayloadWriter &) = delete;

    bool add(QByteArrayView plain);
    // Seals what is left as the last chunk; false when the sink stopped the writing.
    bool finish();

private:
    struct Batch
    {
        QByteArray plain;
        QByteArray sealed;
    };
    // Starts sealing the batch being filled (the last one when `last`), after the one before
    // has gone to the sink.
    void dispatch(bool last);
    // The batch in flight to the sink, once it is sealed.
    void drain();

    SecretBytes m_key;
    ByteSink m_sink;
    Batch m_batches[2];
    int m_filling = 0;
    std::future<void> m_inFlight;
    int m_inFlightBatch = -1;
    quint64 m_counter = 0;
    bool m_ok = true;
};

// Opens the payload (from its nonce to the file's end) into `plain`, all of it authenticated,
// or refuses it and leaves `plain` empty.
Refusal openPayload(const SecretBytes &fileKey, QByteArrayView payload, QByteArray &plain);

} // namespace crypto
