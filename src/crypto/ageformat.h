// The header of an age v1 file encrypted with a passphrase (one scrypt stanza), read and
// written exactly as the format allows, and why a file is refused.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>

namespace crypto {

// scrypt's work factor (log2 of N) for the files we write, as the age tool writes by default:
// about a second on a desktop.
inline constexpr int kWorkFactor = 18;
// Beyond it a file would take minutes and gigabytes to open: refused unopened.
inline constexpr int kMaxWorkFactor = 22;

inline constexpr int kSaltSize = 16;
inline constexpr int kFileKeySize = 16;
inline constexpr int kWrapKeySize = 32;
inline constexpr int kWrappedKeySize = 32; // the file key and its tag
inline constexpr int kMacSize = 32;

enum class Refusal {
    None,
    NotEncrypted, // no age file at all
    UnknownVersion,
    NotCanonical,
    NotPassphrase, // encrypted to a key, not with a passphrase
    ScryptNotAlone, // a second stanza beside the passphrase's
    WorkFactorTooHigh,
    WrongPassphrase, // or the wrapped file key is damaged: the two look alike
    HeaderDamaged, // the header's MAC does not match
    Truncated, // the file ends inside its header or before its contents
    MissingFinalChunk,
    ChunkAfterFinal,
    TrailingBytes,
    LastChunkDamaged, // damaged or cut short: the two look alike in the last chunk
    ChunkDamaged,
    EmptyFinalChunk, // an empty last chunk after others
    NoRandomSource,
    NoMemory, // for scrypt's work
};

// The reason for a refusal, a phrase for a message to punctuate.
QString reasonFor(Refusal refusal);

// Whether the bytes begin as an age file of any version (refusal or not, never plain text).
bool looksEncrypted(QByteArrayView bytes);

struct ScryptHeader
{
    std::array<unsigned char, kSaltSize> salt{};
    int workFactor = 0;
    std::array<unsigned char, kWrappedKeySize> wrappedKey{};
    std::array<unsigned char, kMacSize> mac{};
    qsizetype macInputSize = 0; // the header up to and with "---", which the MAC covers
    qsizetype size = 0; // the whole header with its last line
};

// Reads the header at the start of `file`; on None, `header` holds it.
Refusal readHeader(QByteArrayView file, ScryptHeader &header);

// The header's text up to "---" for a stanza of that salt, work factor and wrapped key.
QByteArray headerWithoutMac(const std::array<unsigned char, kSaltSize> &salt, int workFactor,
    const std::array<unsigned char, kWrappedKeySize> &wrappedKey);
// The line that ends the header: " " and the MAC, after "---".
QByteArray macLine(const std::array<unsigned char, kMacSize> &mac);

// HKDF-SHA256 (RFC 5869) of one 32-byte block, over libsodium's HMAC-SHA256.
void hkdfSha256(QByteArrayView ikm, QByteArrayView salt, QByteArrayView info, unsigned char *out32);
void hmacSha256(QByteArrayView key, QByteArrayView message, unsigned char *out32);

} // namespace crypto
