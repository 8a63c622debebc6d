// What the tests of the encrypted files share: a quick key (a low work factor, so that a test
// does not wait a second for scrypt) and plain texts around the chunk size.
#pragma once

#include "crypto/passphrasekey.h"
#include "notes/datafile.h"

#include <QByteArray>
#include <gtest/gtest.h>

namespace crypto_tests {

inline constexpr QByteArrayView kPassphrase = "correct horse battery staple";
inline constexpr int kQuickWorkFactor = 10;

inline std::shared_ptr<const crypto::PassphraseKey> quickKey(
    QByteArrayView passphrase = kPassphrase)
{
    return crypto::PassphraseKey::derive(passphrase, kQuickWorkFactor);
}

// Bytes that are not all alike, so that a chunk put in another's place shows.
inline QByteArray plainOfSize(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
    return bytes;
}

struct NamedPlain
{
    const char *name;
    QByteArray bytes;
};

// The sizes where the chunks begin and end, as data files: an empty diary and one note
// as the writer writes them, then exactly one chunk and one byte more.
inline std::vector<NamedPlain> plainsAroundChunks()
{
    notes::NoteTable one;
    one.setNote(QDate(2026, 12, 31), QStringLiteral("Dinner with Ana\r\n- bring the map"));
    return {
        {"empty diary", notes::writeDataFile(notes::NoteTable(), QString(), std::nullopt)},
        {"one note", notes::writeDataFile(one, QString(), std::nullopt)},
        {"64 KiB", plainOfSize(crypto::kChunkSize)},
        {"64 KiB + 1", plainOfSize(crypto::kChunkSize + 1)},
    };
}

} // namespace crypto_tests
