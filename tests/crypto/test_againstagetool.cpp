// Our age files against the age command-line tool: what we write it decrypts, what it writes
// we open, the passphrase typed at its prompts.
#include "agefixture.h"
#include "support/agetool.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using crypto::PassphraseKey;
using crypto::Refusal;
using namespace crypto_tests;
using test_support::ageDecrypt;
using test_support::ageEncrypt;

// Checks compatibility with the age tool in both directions: what PassphraseKey seals must decrypt
// there, and what the tool seals must open here or, when sealed to a key, be refused for that
// reason. The tests pass files along by fixed names in the fixture's temporary directory, so one
// step's output is the next one's input. A file that cannot be read yields "<unreadable>" instead
// of empty bytes, so a missing output shows as a mismatch.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// The assertions return from this helper alone: after a failed write the test is marked failed but
// runs on.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class AgeTool : public ::testing::Test
{
protected:
    // A skip or fatal failure here keeps the test's body from running, so the tests can count on
    // the tool and the directory.
    void SetUp() override
    {
        if (!test_support::ageAvailable())
            GTEST_SKIP() << "the age tool is not installed or has no terminal to ask on";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(AgeTool, DecryptsWhatWeWriteByteForByte)
{
    // The work factor we write with, as the program writes.
    const auto key = PassphraseKey::derive(kPassphrase);
    ASSERT_TRUE(key);
    for (const NamedPlain &plain : plainsAroundChunks()) {
        SCOPED_TRACE(plain.name);
        writeAll(path("diary.cal"), key->encrypt(plain.bytes));
        // The name is reused on each pass; without the removal, the previous plain could be read
        // as this run's output.
        QFile::remove(path("plain.cal"));
        const auto run
            = ageDecrypt(path("diary.cal"), path("plain.cal"), kPassphrase.toByteArray());
        ASSERT_EQ(run.exitCode, 0) << run.terminal.toStdString();
        EXPECT_EQ(readAll(path("plain.cal")), plain.bytes);
    }
}

TEST_F(AgeTool, WhatItWritesOpensHereAndTheSessionWritesOnWithItsSalt)
{
    for (const NamedPlain &plain : plainsAroundChunks()) {
        SCOPED_TRACE(plain.name);
        writeAll(path("plain.cal"), plain.bytes);
        QFile::remove(path("diary.cal"));
        const auto run
            = ageEncrypt(path("plain.cal"), path("diary.cal"), kPassphrase.toByteArray());
        ASSERT_EQ(run.exitCode, 0) << run.terminal.toStdString();
        const QByteArray file = readAll(path("diary.cal"));
        const PassphraseKey::Opened opened = PassphraseKey::open(file, kPassphrase);
        ASSERT_EQ(opened.refusal, Refusal::None) << crypto::reasonFor(opened.refusal).toStdString();
        EXPECT_EQ(opened.plain, plain.bytes);
        // Only the last plain, of two chunks, goes on to the save below.
        if (plain.bytes.size() != crypto::kChunkSize + 1)
            continue;
        // The next save of that diary: the tool's header, a new payload, still its file.
        const QByteArray saved = opened.key->encrypt("the next save");
        // The cut at "\n---" leaves out the MAC line; the salt, work factor and wrapped key before
        // it must be the tool's own.
        EXPECT_EQ(saved.first(saved.indexOf("\n---")), file.first(file.indexOf("\n---")));
        writeAll(path("saved.cal"), saved);
        const auto back
            = ageDecrypt(path("saved.cal"), path("saved.txt"), kPassphrase.toByteArray());
        ASSERT_EQ(back.exitCode, 0) << back.terminal.toStdString();
        EXPECT_EQ(readAll(path("saved.txt")), "the next save");
    }
}

TEST_F(AgeTool, AFileEncryptedToAKeyIsRefusedAsSuch)
{
    // The identity file is given to -e with -i as the recipient, so the header gets a key's stanza
    // and no scrypt one.
    const auto keygen = test_support::runAge(
        {QStringLiteral("-o"), path("key.txt")}, {}, QStringLiteral("age-keygen"));
    ASSERT_EQ(keygen.exitCode, 0) << keygen.terminal.toStdString();
    writeAll(path("plain.cal"), "a note");
    const auto run
        = test_support::runAge({QStringLiteral("-e"), QStringLiteral("-i"), path("key.txt"),
                                   QStringLiteral("-o"), path("diary.cal"), path("plain.cal")},
            {});
    ASSERT_EQ(run.exitCode, 0) << run.terminal.toStdString();
    EXPECT_EQ(PassphraseKey::open(readAll(path("diary.cal")), kPassphrase).refusal,
        Refusal::NotPassphrase);
}
