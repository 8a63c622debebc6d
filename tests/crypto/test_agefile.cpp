// The age files we write and read: what goes in comes out, whatever the size or the pieces it
// was written in, and every broken file is refused with its own reason.
#include "agefixture.h"
#include "crypto/ageformat.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using crypto::PassphraseKey;
using crypto::Refusal;
using namespace crypto_tests;

// Seals plain texts with a quick key and opens them again, both from the passphrase alone and
// through the session's key, then damages sealed files one way at a time and expects one exact
// refusal for each. The byte positions used come from the header's parsed size, which is where the
// payload nonce begins, followed by the sealed chunks. A header that does not parse is reported
// here, but the calling test goes on with whatever size was left.
qsizetype headerSize(const QByteArray &file)
{
    crypto::ScryptHeader header;
    EXPECT_EQ(crypto::readHeader(file, header), Refusal::None);
    return header.size;
}

// The letter at `at` replaced by another of the base64 alphabet (all of its bits in use).
void changeLetter(QByteArray &file, qsizetype at)
{
    // An 'A' becomes 'B' and any other letter 'A', so the byte always changes yet still decodes as
    // base64.
    file[at] = file[at] == 'A' ? 'B' : 'A';
}

// Exclusive or with a single bit always changes the byte, whatever the ciphertext happens to hold
// there.
void flipBit(QByteArray &file, qsizetype at)
{
    file[at] = static_cast<char>(file[at] ^ 0x10);
}

} // namespace

TEST(AgeFile, WhatIsEncryptedOpensAsItWasWhateverTheSize)
{
    const auto key = quickKey();
    ASSERT_TRUE(key);
    auto plains = plainsAroundChunks();
    plains.push_back({"three chunks", plainOfSize(2 * crypto::kChunkSize + 100)});
    for (const NamedPlain &plain : plains) {
        SCOPED_TRACE(plain.name);
        const QByteArray file = key->encrypt(plain.bytes);
        EXPECT_TRUE(crypto::looksEncrypted(file));
        // Rounds up to whole chunks: 64 KiB + 1 gives 2, and 2 * 64 KiB + 100 gives 3. The lower
        // bound of 1 stands for an empty plain, which still has one sealed chunk.
        const qsizetype chunks = std::max<qsizetype>(
            1, (plain.bytes.size() + crypto::kChunkSize - 1) / crypto::kChunkSize);
        // Encryption adds the header, one nonce and one tag per chunk, so an extra empty chunk
        // after exactly 64 KiB would show in the size.
        EXPECT_EQ(file.size(),
            headerSize(file) + crypto::kPayloadNonceSize + plain.bytes.size()
                + chunks * crypto::kTagSize);
        const PassphraseKey::Opened opened = PassphraseKey::open(file, kPassphrase);
        ASSERT_EQ(opened.refusal, Refusal::None) << crypto::reasonFor(opened.refusal).toStdString();
        EXPECT_EQ(opened.plain, plain.bytes);
        QByteArray again;
        EXPECT_EQ(key->decrypt(file, again), Refusal::None);
        EXPECT_EQ(again, plain.bytes);
    }
}

TEST(AgeFile, PiecesOfAnySizeMakeTheSameContents)
{
    const auto key = quickKey();
    // Large files are sealed in batches of many chunks: sizes that end on a chunk, on a batch
    // (4 MiB), and past a second one.
    for (const qsizetype size :
        {3 * crypto::kChunkSize, 64 * crypto::kChunkSize, 129 * crypto::kChunkSize + 1}) {
        const QByteArray plain = plainOfSize(size);
        // Pieces of 1000 do not divide a chunk: 65 of them make 65,000 bytes and the 66th crosses
        // the edge at 65,536. The sizes one below and one above a chunk shift the edge by a byte
        // with every piece.
        for (const qsizetype piece : {qsizetype(1000), crypto::kChunkSize - 1, crypto::kChunkSize,
                 crypto::kChunkSize + 1, size}) {
            SCOPED_TRACE(testing::Message() << size << " in pieces of " << piece);
            QByteArray file;
            // The sink holds `file` by reference, so `file` is declared first and outlives the
            // writer.
            auto writer = key->writer([&file](QByteArrayView bytes) {
                file.append(bytes);
                return true;
            });
            for (qsizetype at = 0; at < plain.size(); at += piece)
                ASSERT_TRUE(writer->add(
                    QByteArrayView(plain).sliced(at, std::min(piece, plain.size() - at))));
            // Nothing passed to add() says that a piece is the last, so when the size ends on a
            // chunk's edge only finish() can mark that chunk as the final one.
            ASSERT_TRUE(writer->finish());
            QByteArray opened;
            ASSERT_EQ(key->decrypt(file, opened), Refusal::None);
            EXPECT_EQ(opened, plain);
        }
    }
}

TEST(AgeFile, ASessionWritesEveryFileWithItsHeaderAndAFreshPayload)
{
    const auto key = quickKey();
    const QByteArray first = key->encrypt("the same note");
    const QByteArray second = key->encrypt("the same note");
    const qsizetype header = headerSize(first);
    EXPECT_EQ(first.first(header), second.first(header));
    // A fresh payload nonce, and so a fresh payload key: nothing of the contents repeats.
    EXPECT_NE(first.sliced(header, crypto::kPayloadNonceSize),
        second.sliced(header, crypto::kPayloadNonceSize));
    EXPECT_NE(first.sliced(header + crypto::kPayloadNonceSize),
        second.sliced(header + crypto::kPayloadNonceSize));
    EXPECT_FALSE(first.contains("same note"));
}

TEST(AgeFile, AFileOfTheSamePassphraseWithAnotherSaltOpensAndOfAnotherDoesNot)
{
    const auto key = quickKey();
    const auto sameWords = quickKey();
    const auto otherWords = quickKey("another passphrase");
    // Two derivations from the same words must differ in salt, or the decryption below would not
    // show that a file with another salt opens.
    ASSERT_FALSE(key->sameSaltAs(*sameWords));
    QByteArray plain;
    EXPECT_EQ(key->decrypt(sameWords->encrypt("from an older session"), plain), Refusal::None);
    EXPECT_EQ(plain, "from an older session");
    EXPECT_EQ(key->decrypt(otherWords->encrypt("another diary"), plain), Refusal::WrongPassphrase);
    // `plain` still held the older session's text before this call, so a refusal has to clear the
    // output, not just leave it alone.
    EXPECT_TRUE(plain.isEmpty());
}

TEST(AgeFile, EveryBrokenFileIsRefusedWithItsReason)
{
    const auto key = quickKey();
    // Two full chunks and a last one of 100 bytes, so damage can fall on a first, a middle and a
    // short final chunk.
    const QByteArray threeChunks = key->encrypt(plainOfSize(2 * crypto::kChunkSize + 100));
    const QByteArray oneFullChunk = key->encrypt(plainOfSize(crypto::kChunkSize));
    const qsizetype header = headerSize(threeChunks);
    const qsizetype firstChunk = header + crypto::kPayloadNonceSize;
    const qsizetype sealedChunk = crypto::kChunkSize + crypto::kTagSize;
    // Skips the newline, the three dashes and the space, 5 bytes, to the first letter of the MAC.
    const qsizetype macAt = threeChunks.indexOf("\n---") + 5;
    // The wrapped key starts on the line after the stanza's arguments.
    const qsizetype wrappedAt = threeChunks.indexOf("\n", threeChunks.indexOf("-> scrypt")) + 1;
    // "-> scrypt " is 10 bytes long, so the search starts at the salt and stops at the space
    // behind it, one past its last letter.
    const qsizetype saltEnd = threeChunks.indexOf(' ', threeChunks.indexOf("-> scrypt ") + 10);
    // The bound keeps an edit from landing in the payload by chance. " 10\n" is found only while
    // kQuickWorkFactor is 10. A replacement of another length moves all later offsets, so a case
    // makes no second edit by them.
    const auto replaceInHeader = [&](QByteArray &file, QByteArrayView from, QByteArrayView to) {
        const qsizetype at = file.indexOf(from);
        ASSERT_TRUE(at >= 0 && at < header);
        file.replace(at, from.size(), to.toByteArray());
    };
    struct Case
    {
        const char *name;
        const QByteArray *base;
        std::function<void(QByteArray &)> breakIt;
        Refusal refusal;
        QByteArrayView passphrase = kPassphrase;
    };
    // A changed wrapped key fails just as a wrong passphrase does, so both share a refusal. Edits
    // to the header's text spoil its MAC too, yet the format's own reason is expected, so those
    // checks must come before the MAC's. For the bits left over: a 16-byte salt takes 22 letters,
    // 132 bits for 128, so the last letter is A, Q, g or w, and the next letter sets an unused
    // bit.
    const std::vector<Case> cases = {
        {"a bit of the header's MAC", &threeChunks,
            [&](QByteArray &f) { changeLetter(f, macAt + 3); }, Refusal::HeaderDamaged},
        {"a bit of the wrapped key", &threeChunks,
            [&](QByteArray &f) { changeLetter(f, wrappedAt + 3); }, Refusal::WrongPassphrase},
        {"a bit of the first chunk", &threeChunks,
            [&](QByteArray &f) { flipBit(f, firstChunk + 7); }, Refusal::ChunkDamaged},
        {"a bit of a later chunk", &threeChunks,
            [&](QByteArray &f) { flipBit(f, firstChunk + sealedChunk + 7); },
            Refusal::ChunkDamaged},
        {"a bit of the last chunk's tag", &threeChunks,
            [&](QByteArray &f) { flipBit(f, f.size() - 1); }, Refusal::LastChunkDamaged},
        {"the final chunk missing", &threeChunks,
            [&](QByteArray &f) { f.truncate(firstChunk + 2 * sealedChunk); },
            Refusal::MissingFinalChunk},
        {"a newline after the end", &threeChunks, [](QByteArray &f) { f.append('\n'); },
            Refusal::TrailingBytes},
        {"a chunk after the final one", &oneFullChunk,
            [](QByteArray &f) { f.append(QByteArray(40, 'x')); }, Refusal::ChunkAfterFinal},
        {"the last chunk cut short", &threeChunks, [](QByteArray &f) { f.chop(5); },
            Refusal::LastChunkDamaged},
        {"the contents missing", &threeChunks, [&](QByteArray &f) { f.truncate(firstChunk); },
            Refusal::Truncated},
        {"cut inside the header", &threeChunks, [](QByteArray &f) { f.truncate(30); },
            Refusal::Truncated},
        {"a work factor of 23", &threeChunks,
            [&](QByteArray &f) { replaceInHeader(f, " 10\n", " 23\n"); },
            Refusal::WorkFactorTooHigh},
        {"a work factor with a leading zero", &threeChunks,
            [&](QByteArray &f) { replaceInHeader(f, " 10\n", " 010\n"); }, Refusal::NotCanonical},
        {"base64 with padding", &threeChunks, [&](QByteArray &f) { f.insert(saltEnd, "=="); },
            Refusal::NotCanonical},
        {"base64 with bits left over", &threeChunks,
            [&](QByteArray &f) { f[saltEnd - 1] = static_cast<char>(f[saltEnd - 1] + 1); },
            Refusal::NotCanonical},
        {"an unknown version", &threeChunks,
            [&](QByteArray &f) { replaceInHeader(f, "/v1\n", "/v2\n"); }, Refusal::UnknownVersion},
        {"a second scrypt stanza", &threeChunks,
            [&](QByteArray &f) {
                const qsizetype stanza = f.indexOf("-> scrypt");
                // macAt - 5 is the newline before the dashes; the + 1 takes it along, so the copy
                // is a whole stanza placed in front of the first.
                f.insert(stanza, f.mid(stanza, macAt - 5 - stanza + 1));
            },
            Refusal::ScryptNotAlone},
        {"a key's stanza instead", &threeChunks,
            [&](QByteArray &f) { replaceInHeader(f, "-> scrypt", "-> X25519"); },
            Refusal::NotPassphrase},
        {"plain text", &threeChunks, [](QByteArray &f) { f = "Dinner with Ana\r\n"; },
            Refusal::NotEncrypted},
        {"a wrong passphrase", &threeChunks, [](QByteArray &) {}, Refusal::WrongPassphrase,
            "correct horse battery stapler"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, since the cases share their base files.
        QByteArray file = *c.base;
        c.breakIt(file);
        const PassphraseKey::Opened opened = PassphraseKey::open(file, c.passphrase);
        EXPECT_EQ(opened.refusal, c.refusal) << crypto::reasonFor(opened.refusal).toStdString();
        // Holds even where earlier chunks were intact: with the last chunk damaged, the two before
        // it must not be handed out.
        EXPECT_TRUE(opened.plain.isEmpty());
        EXPECT_FALSE(opened.key);
        EXPECT_FALSE(crypto::reasonFor(opened.refusal).isEmpty());
        // The session's key must give the same reason as opening by passphrase. The wrong
        // passphrase case is left out because its file is intact and this key would open it.
        if (c.passphrase == kPassphrase) {
            QByteArray plain;
            EXPECT_EQ(key->decrypt(file, plain), c.refusal);
            EXPECT_TRUE(plain.isEmpty());
        }
    }
}
